/*
 * Exports stored devices to a backup file, or imports one, from the command line without the GUI.
 * run() first looks only for the options that concern it and returns -1 if there is nothing to do
 * here; otherwise it sets up the application and the language, parses the arguments strictly and
 * hands over to doExport() or doImport(). Those two open a UtilDB to see that the store is usable,
 * and let a BackupService on the same path do the work. Messages go to stderr, and a
 * Backup::Status becomes the process's exit code through exitCode().
 */
#include "BackupCli.h"

#include "backup/BackupService.h"
#include "backup/BackupViewModel.h"
#include "backup/ImportCheck.h"
#include "state/AppSetup.h"
#include "state/Language.h"
#include "store/UtilDB.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace BackupCli {

namespace {

// These numbers are what scripts see and what usageLines() prints, so a change here needs the same
// change in that text.
enum ExitCode {
    kOk = 0,
    kUsage = 1,
    kWrongPassphrase = 2,
    kBadFile = 3,
    kStoreError = 4,
    kFileError = 5,
};

QString usageLines()
{
    //: The --help lines of the backup commands; the options and values stay English
    return QCoreApplication::translate("BackupCli",
    "Backup:\n"
    "       quorvel --export FILE [--device SERIAL] [--plain]\n"
    "       quorvel --import FILE [--mode replace|merge|new]\n"
    "\n"
    "  --export FILE    write every stored device (or only SERIAL) to FILE,\n"
    "                   encrypted with a passphrase unless --plain is given\n"
    "  --import FILE    read FILE into the store, all or nothing; a device whose\n"
    "                   serial is already stored is replaced (default), merged\n"
    "                   with the stored one, or added as a new device\n"
    "  The passphrase is read from QUORVEL_PASSPHRASE, else asked for on the terminal.\n"
    "\n"
    "Exit codes: 0 done, 1 usage error, 2 wrong or missing passphrase,\n"
    "  3 damaged, unsupported or unacceptable file, 4 store error,\n"
    "  5 file could not be read or written.\n");
}

// Damaged, NewerVersion and Rejected share one code; only the message tells them apart. There is
// no default label, so a compiler can warn when a new status is left out; the return after the
// switch covers a value outside the enumerators.
int exitCode(Backup::Status status)
{
    switch (status) {
    case Backup::Status::Ok: return kOk;
    case Backup::Status::Usage: return kUsage;
    case Backup::Status::WrongPassphrase: return kWrongPassphrase;
    case Backup::Status::Damaged:
    case Backup::Status::NewerVersion:
    case Backup::Status::Rejected: return kBadFile;
    case Backup::Status::StoreError: return kStoreError;
    case Backup::Status::IoError: return kFileError;
    }
    return kStoreError;
}

// Prints and returns the code in one go, so that a caller can leave with "return failed(...)".
int failed(const Backup::Error &error)
{
    fprintf(stderr, "quorvel: %s\n", qPrintable(error.message));
    return exitCode(error.status);
}

int usage(const QString &message)
{
    fprintf(stderr, "quorvel: %s\n\n%s", qPrintable(message), qPrintable(usageLines()));
    return kUsage;
}

// No echo while typing; empty when there is no terminal.
QString prompt(const QString &text)
{
    // The terminal itself, not stdin and stderr: the question still works when those are
    // redirected.
    FILE *tty = fopen("/dev/tty", "r+");
    if (!tty)
        return {};
    fputs(qPrintable(text), tty);
    // The text ends without a newline, and a stream open for both directions must be flushed
    // between writing and reading.
    fflush(tty);
    termios saved;
    const bool isTerminal = tcgetattr(fileno(tty), &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also drops input typed before the prompt, so it is not taken as part of the
        // passphrase.
        tcsetattr(fileno(tty), TCSAFLUSH, &quiet);
    }
    char line[1024] = {};
    const bool read = fgets(line, sizeof line, tty) != nullptr;
    if (isTerminal)
        tcsetattr(fileno(tty), TCSAFLUSH, &saved);
    // The user's Enter was not echoed, so the line break is written here.
    fputs("\n", tty);
    fclose(tty);
    QString result = read ? QString::fromUtf8(line) : QString();
    memset(line, 0, sizeof line);
    // fgets() keeps the line end. Stripping it also means that no typed passphrase can equal the
    // "\n" that passphrase() returns for a mismatch.
    while (result.endsWith(QLatin1Char('\n')) || result.endsWith(QLatin1Char('\r')))
        result.chop(1);
    return result;
}

// The variable wins whenever it is set, even to an empty value, and is not asked for again. An
// export asks twice because a typing slip would leave a file that the intended passphrase cannot
// open.
QString passphrase(bool twice)
{
    if (qEnvironmentVariableIsSet("QUORVEL_PASSPHRASE"))
        return qEnvironmentVariable("QUORVEL_PASSPHRASE");
    const QString first = prompt(QCoreApplication::translate("BackupCli", "Passphrase: "));
    if (twice && !first.isEmpty() && prompt(QCoreApplication::translate("BackupCli", "Passphrase again: ")) != first)
        return QStringLiteral("\n");   // never a typed one: the caller reports the mismatch
    return first;
}

int doExport(const QString &file, const QString &serial, bool plain)
{
    // Opened before any question, so a store error shows up before the user types a passphrase.
    UtilDB store;
    if (!store.openError().isEmpty())
        return failed({Backup::Status::StoreError, QCoreApplication::translate("BackupCli", "The store could not be opened: %1").arg(store.openError())});
    BackupService service(UtilDB::filePath());
    QList<qint64> ids;
    if (!serial.isEmpty()) {
        ids = service.devicesWithSerial(serial);
        // An empty list passed to exportToFile() stands for all devices, so an unknown serial has
        // to stop here or it would export everything.
        if (ids.isEmpty())
            return failed({Backup::Status::Usage, QCoreApplication::translate("BackupCli", "No stored device has the serial %1.").arg(serial)});
    }
    // Stays empty with --plain, and that is how exportToFile() learns not to encrypt.
    QString pass;
    if (plain) {
        fprintf(stderr, "quorvel: %s\n",
                qPrintable(QCoreApplication::translate("BackupCli", "warning: %1 is not encrypted; anyone who gets it can read the door codes.")
                               .arg(file)));
    } else {
        pass = passphrase(true);
        // Tested before the length, or the marker would be taken for a passphrase of one
        // character.
        if (pass == QLatin1String("\n"))
            return failed({Backup::Status::Usage, QCoreApplication::translate("BackupCli", "The two passphrases differ.")});
        // An empty passphrase must not get past this point: it would ask for an unencrypted file
        // without --plain.
        if (pass.isEmpty())
            return failed({Backup::Status::WrongPassphrase,
                           QCoreApplication::translate("BackupCli", "No passphrase: set QUORVEL_PASSPHRASE, run in a terminal, or give --plain.")});
        if (pass.size() < BackupViewModel::kMinPassphraseChars)
            return failed({Backup::Status::Usage, QCoreApplication::translate("BackupCli", "The passphrase needs at least %1 characters.")
                                                      .arg(BackupViewModel::kMinPassphraseChars)});
    }
    Backup::Error error;
    int count = 0;
    if (!service.exportToFile(file, ids, pass, &error, &count))
        return failed(error);
    //: %1 is the file's path
    fprintf(stderr, "quorvel: %s\n",
            qPrintable(QCoreApplication::translate("BackupCli", "%Ln device(s) written to %1", "", count).arg(file)));
    return kOk;
}

int doImport(const QString &file, BackupService::Mode mode)
{
    // Asked only for an encrypted file, and once: nothing is lost by a mistyped one, since the
    // command can be run again.
    const QString pass = BackupService::isEncryptedFile(file) ? passphrase(false) : QString();
    Backup::Document doc;
    Backup::Error error;
    // The whole document is read before the store is opened, so a bad file or a wrong passphrase
    // ends the import without touching the store.
    if (!BackupService::readFile(file, pass, &doc, &error))
        return failed(error);
    UtilDB store;
    if (!store.openError().isEmpty())
        return failed({Backup::Status::StoreError, QCoreApplication::translate("BackupCli", "The store could not be opened: %1").arg(store.openError())});
    QList<ImportCheck::Finding> findings;
    QString unchecked;
    // Findings are reported but do not stop the import. A false result means that the check itself
    // could not be done; its reason is kept for the warning after the import.
    const bool checked = ImportCheck::refusals(doc, &findings, &unchecked);
    for (const ImportCheck::Finding &f : std::as_const(findings))
        fprintf(stderr, "quorvel: %s\n",
                qPrintable(QCoreApplication::translate("BackupCli", "needs attention: %1").arg(ImportCheck::describe(f))));
    BackupService service(UtilDB::filePath());
    BackupService::Summary summary;
    if (!service.apply(doc, mode, &error, &summary))
        return failed(error);
    //: %1, %2, %3 count devices
    fprintf(stderr, "quorvel: %s\n",
            qPrintable(QCoreApplication::translate("BackupCli", "%L1 added, %L2 replaced, %L3 merged; %Ln row(s) stored", "",
                                                   summary.rows)
                           .arg(summary.added).arg(summary.replaced).arg(summary.merged)));
    // This warning and the next follow a finished import, so the exit code stays 0.
    if (!checked)
        fprintf(stderr, "quorvel: %s\n",
                qPrintable(QCoreApplication::translate("BackupCli", "warning: the values could not be checked: %1").arg(unchecked)));
    if (!findings.isEmpty())
        fprintf(stderr, "quorvel: %s\n",
                qPrintable(QCoreApplication::translate("BackupCli",
                                                       "%Ln row(s) need(s) attention and will not be sent by the replacement set-up",
                                                       "", int(findings.size()))));
    return kOk;
}

} // namespace

QString usageText()
{
    return usageLines();
}

int run(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool help = args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"));
    const bool exporting = args.contains(QLatin1String("--export"));
    const bool importing = args.contains(QLatin1String("--import"));
    // Returns before any application object exists, which leaves the GUI free to create its own.
    // --help wins over both commands.
    if (help || (!exporting && !importing))
        return -1;

    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    AppSetup::configureApplication();
    // Falls back to the default choice when the language asked for cannot be installed. Done
    // before the first usage error, so that those messages can be translated.
    if (!Language::install(Language::fromArguments(argc, argv)))
        Language::install();

    if (exporting && importing)
        return usage(QCoreApplication::translate("BackupCli", "--export and --import cannot be combined"));
    QString file, serial, modeText = QStringLiteral("replace");
    bool plain = false;
    // An option counts only with its own command and with a value after it; otherwise it falls
    // through to the last branch and is refused. For "--export a.bak --mode merge", index 0 takes
    // a.bak and moves on to index 2, where --mode is unexpected because nothing is imported. The
    // language options are only skipped, having been used above.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if ((a == QLatin1String("--export") || a == QLatin1String("--import")) && hasValue)
            file = args.at(++i);
        else if (a == QLatin1String("--device") && exporting && hasValue)
            serial = args.at(++i);
        else if (a == QLatin1String("--mode") && importing && hasValue)
            modeText = args.at(++i);
        else if (a == QLatin1String("--plain") && exporting)
            plain = true;
        else if (a == QLatin1String("--lang") && hasValue)
            ++i;
        else if (!a.startsWith(QLatin1String("--lang=")))
            return usage(QCoreApplication::translate("BackupCli", "unexpected argument %1").arg(a));
    }
    if (file.isEmpty())
        return usage(QCoreApplication::translate("BackupCli", "a file name is needed"));
    if (exporting)
        return doExport(file, serial, plain);
    BackupService::Mode mode;
    // mode has no value until parseMode() accepts the text; without --mode that text is "replace".
    if (!BackupService::parseMode(modeText, &mode))
        return usage(QCoreApplication::translate("BackupCli", "--mode takes replace, merge or new"));
    return doImport(file, mode);
}

} // namespace BackupCli

// Searching the registry's list of 100,000 devices: from a key press in the
// search field to the end of the frame that shows the updated list, in the
// app's window. The first search of a store seeded without the app's
// search texts makes them all, once; it is timed on its own.
#include "BenchSupport.h"
#include "WindowDriver.h"

#include "utils/AppSetup.h"
#include "views/MainViewModel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QtQml/qqmlextensionplugin.h>

// Sends key events to the app's window and times each one to the next swapped frame. The data
// directory is set before the window is made, and the search field must hold active focus before
// the first key is sent. One search is timed on its own first, then each press runs once untimed,
// then the rounds collect the samples behind the printed median and maximum. Under callgrind the
// rounds are replaced by one counted run of each press.
Q_IMPORT_QML_PLUGIN(Quorvel_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuorvelPlugin)

namespace {

// One key to time. `before` is set on the view model outside the timed stretch, and `after` is
// compared once the frame is out. Only the timed rounds fill `ms`; `shown` is overwritten by every
// run, so the table prints the count from the last one.
struct Press
{
    QString label;
    QString before; // the search before the key
    int key;
    QString text;   // what the key types
    QString after;  // the search it leaves
    QList<double> ms;
    int shown = 0;
};

// sendEvent() delivers at once and takes no ownership, so both events can live on the stack and
// the key has been handled when this returns.
void press(QQuickWindow *window, int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &down);
    QCoreApplication::sendEvent(window, &up);
}

} // namespace

// search DATA_DIR RUNS
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    AppSetup::configureApplication();
    const int runs = storeAndRuns(argc, argv, "usage: bench_search data-dir runs");

    QQmlEngine engine;
    QQuickWindow *window = appWindow(engine);
    QObject *root = window;
    Driver driver(window);
    driver.waitIdle();

    QObject *registry = driver.current();
    auto *vm = registry ? registry->findChild<MainViewModel *>() : nullptr;
    auto *list = registry ? registry->findChild<QQuickItem *>(QStringLiteral("listDevices")) : nullptr;
    auto *field = registry ? registry->findChild<QQuickItem *>(QStringLiteral("txtDeviceSearch")) : nullptr;
    auto *input = field ? field->findChild<QQuickItem *>(QStringLiteral("textDisplay")) : nullptr;
    if (!vm || !list || !input || !list->isVisible())
        die(QStringLiteral("the registry does not show its device list and search"));
    const int total = list->property("count").toInt();
    window->requestActivate();
    input->forceActiveFocus();
    driver.waitFrame();
    // The window hands keys to the item with active focus. Without it the presses would not reach
    // the field, and the frames timed would show no search.
    if (!input->hasActiveFocus())
        die(QStringLiteral("the search field takes no focus"));

    // The starting search gets a frame of its own before the clock starts, to keep its redraw out
    // of the key's time. For the second press the search is set to "gate 999", the 9 key is timed,
    // and anything but "gate 9999" afterwards ends the run.
    auto once = [&](Press &p, const QString &label = {}) {
        vm->setSearch(p.before);
        driver.waitFrame();
        const double ms = driver.timeToFrame([&] { press(window, p.key, p.text); }, label, p.label);
        if (vm->search() != p.after)
            die(QStringLiteral("%1: the search is \"%2\"").arg(p.label, vm->search()));
        p.shown = list->property("count").toInt();
        return ms;
    };

    QList<Press> presses = {
        {QStringLiteral("\"g\": every device found"), {}, Qt::Key_G, QStringLiteral("g"), QStringLiteral("g")},
        {QStringLiteral("\"gate 9999\": a few found"), QStringLiteral("gate 999"), Qt::Key_9, QStringLiteral("9"),
         QStringLiteral("gate 9999")},
        {QStringLiteral("\"07700 9001\": a number"), QStringLiteral("07700 900"), Qt::Key_1, QStringLiteral("1"),
         QStringLiteral("07700 9001")},
        {QStringLiteral("\"zz\": none found"), QStringLiteral("z"), Qt::Key_Z, QStringLiteral("z"),
         QStringLiteral("zz")},
        {QStringLiteral("Esc: the whole list again"), QStringLiteral("gate 9999"), Qt::Key_Escape, {}, {}},
    };

    // The first search makes every device's search text.
    Press first = presses.first();
    // `first` is a copy, so the new label and the one-off time stay out of the "g" row of the
    // table.
    first.label = QStringLiteral("first search (makes the search texts)");
    const double firstMs = once(first, Bench::underCallgrind() ? QStringLiteral("search/") + first.label : QString());
    for (Press &p : presses)
        once(p);
    if (Bench::underCallgrind()) {
        for (Press &p : presses)
            once(p, QStringLiteral("search/") + p.label);
        // No press has samples in `ms` here, and the table below needs at least one for its
        // maximum.
        return 0;
    }
    for (int i = 0; i < runs; ++i) {
        for (Press &p : presses)
            p.ms.append(once(p));
    }
    std::printf("%d devices; %-38s %9.2f ms (once)\n", total, qPrintable(first.label), firstMs);
    std::printf("%-40s %9s %9s %9s\n", "key press to the list's frame", "median ms", "max ms", "listed");
    for (const Press &p : presses)
        std::printf("%-40s %9.2f %9.2f %9d\n", qPrintable(p.label), Bench::median(p.ms),
                    *std::max_element(p.ms.begin(), p.ms.end()), p.shown);
    delete root;
    return 0;
}

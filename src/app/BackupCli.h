#pragma once

#include <QString>

// quorvel --export FILE [--device SERIAL] [--plain]
// quorvel --import FILE [--mode replace|merge|new]
// Returns the process's exit code, or -1 when the arguments ask for neither
// (the GUI starts then).
namespace BackupCli {

int run(int argc, char **argv);
// The lines --help shows for the two forms and their exit codes.
QString usageText();

} // namespace BackupCli

#pragma once

// quorvel --export FILE [--device SERIAL] [--plain]
// quorvel --import FILE [--mode replace|merge|new]
// Returns the process's exit code, or -1 when the arguments ask for neither
// (the GUI starts then).
namespace BackupCli {

int run(int argc, char **argv);

} // namespace BackupCli

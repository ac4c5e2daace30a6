// Start-up to the first frame and peak memory: the app against the floor,
// side by side in one run. Each run is a fresh process, its output thrown
// away. Both write their first screen's name to QUORVEL_FIRST_SCREEN_FILE
// once their first frame is out and then quit: here that file is a FIFO, so
// the time its line arrives is the time to the first frame; the time to the
// exit and the peak memory (wait4) come after it.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Sample
{
    double frameMs;
    double exitMs;
    long rssKb;
    std::string screen;
};

double msBetween(const timespec &a, const timespec &b)
{
    return (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
}

// The files of a flat directory, so the next run starts without a store.
void emptyDirectory(const std::string &dir)
{
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                unlink((dir + "/" + e->d_name).c_str());
        }
        closedir(d);
    }
}

Sample runOnce(const std::vector<std::string> &argv, const std::vector<std::string> &env,
               const std::string &fifo)
{
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char **e = environ; *e; ++e) {
        if (std::strncmp(*e, "QUORVEL_FIRST_SCREEN_FILE=", 26) != 0)
            envStore.emplace_back(*e);
    }
    for (const auto &e : env)
        envStore.push_back(e);
    envStore.push_back("QUORVEL_FIRST_SCREEN_FILE=" + fifo);
    std::vector<char *> envp;
    for (auto &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    // Open before the child can: its open for writing then never blocks.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (reader < 0) {
        std::perror("open fifo");
        std::exit(1);
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&files, reader);

    timespec start{}, frame{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &files, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }

    std::string screen;
    pollfd p{reader, POLLIN, 0};
    while (screen.find('\n') == std::string::npos) {
        const int ready = poll(&p, 1, 60000);
        if (ready <= 0)
            break;
        char buf[128];
        const ssize_t n = read(reader, buf, sizeof buf);
        if (n > 0) {
            if (screen.empty())
                clock_gettime(CLOCK_MONOTONIC, &frame);
            screen.append(buf, size_t(n));
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            break; // the writer closed without a line
        }
    }
    close(reader);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || screen.empty()) {
        std::fprintf(stderr, "%s failed (status %d, first screen \"%s\")\n", args[0], status,
                     screen.c_str());
        std::exit(1);
    }
    screen.erase(screen.find('\n'));
    return {msBetween(start, frame), msBetween(start, end), usage.ru_maxrss, screen};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

// startup RUNS FLOOR APP EMPTY_DIR FULL_DIR FIRST_DIR
int main(int argc, char **argv)
{
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: %s runs floor app empty-data-dir full-data-dir first-start-data-dir\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string floor = argv[2], app = argv[3], firstDir = argv[6];
    char fifoDir[] = "/tmp/quorvel-startup-XXXXXX";
    if (!mkdtemp(fifoDir)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string fifo = std::string(fifoDir) + "/first-screen";
    if (mkfifo(fifo.c_str(), 0600) != 0) {
        std::perror("mkfifo");
        return 1;
    }

    struct Config
    {
        const char *label;
        std::vector<std::string> argv;
        std::vector<std::string> env;
        std::string expected;
        bool fresh = false;
        std::vector<double> frame, exit, rss;
    };
    const std::vector<std::string> appArgs = {app, "--quit-after-first-screen"};
    std::vector<Config> configs = {
        {"floor (window, stack, one page)", {floor}, {}, "Floor"},
        {"app, empty store", appArgs, {"QUORVEL_DATA_DIR=" + std::string(argv[4])}, "MainView"},
        {"app, 10,000 devices", appArgs, {"QUORVEL_DATA_DIR=" + std::string(argv[5])}, "MainView"},
        {"app, first start (no data.db)", appArgs, {"QUORVEL_DATA_DIR=" + firstDir}, "MainView", true},
    };
    auto run = [&](Config &c) {
        if (c.fresh)
            emptyDirectory(firstDir);
        const Sample s = runOnce(c.argv, c.env, fifo);
        if (s.screen != c.expected) {
            std::fprintf(stderr, "%s: first screen \"%s\", not %s\n", c.label, s.screen.c_str(),
                         c.expected.c_str());
            std::exit(1);
        }
        return s;
    };
    for (auto &c : configs)
        run(c); // warm the page cache
    // Interleaved, so drift on the machine hits every config alike.
    for (int i = 0; i < runs; ++i) {
        for (auto &c : configs) {
            const Sample s = run(c);
            c.frame.push_back(s.frameMs);
            c.exit.push_back(s.exitMs);
            c.rss.push_back(double(s.rssKb));
        }
    }
    unlink(fifo.c_str());
    rmdir(fifoDir);

    const double floorFrame = median(configs[0].frame), floorExit = median(configs[0].exit),
                 floorRss = median(configs[0].rss);
    std::printf("%-32s %11s %8s %10s %8s %12s %8s\n", "start-up", "1st frame ms", "x floor",
                "exit ms", "x floor", "peak RSS MB", "x floor");
    for (auto &c : configs) {
        const double frame = median(c.frame), exit = median(c.exit), rss = median(c.rss);
        std::printf("%-32s %11.1f %8.2f %10.1f %8.2f %12.1f %8.2f\n", c.label, frame,
                    frame / floorFrame, exit, exit / floorExit, rss / 1024.0, rss / floorRss);
    }
    return 0;
}

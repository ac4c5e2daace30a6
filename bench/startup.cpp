// Start-up to the first frame and peak memory: the app against the floor,
// side by side in one run. Each run is a fresh process, timed from spawn to
// exit (both quit right after their first frame).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Sample
{
    double ms;
    long rssKb;
};

Sample runOnce(const std::vector<std::string> &argv, const std::vector<std::string> &env)
{
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char **e = environ; *e; ++e)
        envStore.emplace_back(*e);
    for (const auto &e : env)
        envStore.push_back(e);
    std::vector<char *> envp;
    for (auto &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", args[0], status);
        std::exit(1);
    }
    const double ms = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
    return {ms, usage.ru_maxrss};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

// startup RUNS FLOOR APP EMPTY_DIR FULL_DIR
int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s runs floor app empty-data-dir full-data-dir\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string floor = argv[2], app = argv[3];
    struct Config
    {
        const char *label;
        std::vector<std::string> argv;
        std::vector<std::string> env;
        std::vector<double> ms;
        std::vector<double> rss;
    };
    std::vector<Config> configs = {
        {"floor (window, stack, one page)", {floor}, {}, {}, {}},
        {"app, empty store", {app, "--quit-after-first-screen"},
         {std::string("QUORVEL_DATA_DIR=") + argv[4]}, {}, {}},
        {"app, 10,000 devices", {app, "--quit-after-first-screen"},
         {std::string("QUORVEL_DATA_DIR=") + argv[5]}, {}, {}},
    };
    for (auto &c : configs)
        runOnce(c.argv, c.env); // warm the page cache
    // Interleaved, so drift on the machine hits every config alike.
    for (int i = 0; i < runs; ++i) {
        for (auto &c : configs) {
            const Sample s = runOnce(c.argv, c.env);
            c.ms.push_back(s.ms);
            c.rss.push_back(double(s.rssKb));
        }
    }
    const double floorMs = median(configs[0].ms), floorRss = median(configs[0].rss);
    std::printf("%-34s %10s %8s %12s %8s\n", "start-up to first frame", "median ms", "x floor",
                "peak RSS MB", "x floor");
    for (auto &c : configs) {
        const double ms = median(c.ms), rss = median(c.rss);
        std::printf("%-34s %10.1f %8.2f %12.1f %8.2f\n", c.label, ms, ms / floorMs, rss / 1024.0,
                    rss / floorRss);
    }
    return 0;
}

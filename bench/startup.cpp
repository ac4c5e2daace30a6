// Start-up to the first frame and peak memory: the app against the floor,
// side by side in one run. Each run is a fresh process, its output thrown
// away. Both write their first screen's name to QUORVEL_FIRST_SCREEN_FILE
// once their first frame is out and then quit: here that file is a FIFO, so
// the time its line arrives is the time to the first frame; the time to the
// exit, the CPU time and the peak memory (wait4: the process and every child
// it waited for) come after it. Ratios are to the outside floor, a page with
// three text fields, three labels and a button.
#include <algorithm>
#include <random>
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
    double cpuMs;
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
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                         + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {msBetween(start, frame), msBetween(start, end), cpuMs, usage.ru_maxrss, screen};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Per round, this config's figure over the floor's, then their median: a
// slow moment of the machine hits both sides of a pair.
double pairedRatio(const std::vector<double> &a, const std::vector<double> &floor)
{
    std::vector<double> r;
    for (size_t i = 0; i < a.size() && i < floor.size(); ++i)
        r.push_back(a[i] / floor[i]);
    return median(r);
}

// Empties the page cache (needs root); false where the system refuses.
bool dropCaches()
{
    sync();
    const int fd = open("/proc/sys/vm/drop_caches", O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = write(fd, "3\n", 2) == 2;
    close(fd);
    return ok;
}

} // namespace

// startup RUNS FLOOR APP FIRST_DIR [LABEL DATA_DIR]...
// Each LABEL DATA_DIR pair is the app on that store; FIRST_DIR is emptied
// before every run (a first start). BENCH_COLD sets the cold samples (5).
int main(int argc, char **argv)
{
    if (argc < 5 || (argc - 5) % 2 != 0) {
        std::fprintf(stderr, "usage: %s runs floor app first-start-data-dir [label data-dir]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string floor = argv[2], app = argv[3], firstDir = argv[4];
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
        std::string label;
        std::vector<std::string> argv;
        std::vector<std::string> env;
        std::string expected;
        bool fresh = false;
        std::vector<double> coldFrame, coldRss, frame, exit, cpu, rss;
    };
    const std::vector<std::string> appArgs = {app, "--quit-after-first-screen"};
    std::vector<Config> configs = {
        {"floor (window, stack, one page)", {floor}, {}, "Floor"},
        {"outside floor (3 fields, 3 labels, button)", {floor, "--form"}, {}, "FloorForm"},
    };
    for (int i = 5; i + 1 < argc; i += 2)
        configs.push_back({argv[i], appArgs, {"QUORVEL_DATA_DIR=" + std::string(argv[i + 1])}, "MainView"});
    configs.push_back({"app, first start (no data.db)", appArgs, {"QUORVEL_DATA_DIR=" + firstDir}, "MainView", true});
    const size_t outside = 1;

    auto run = [&](Config &c) {
        if (c.fresh)
            emptyDirectory(firstDir);
        const Sample s = runOnce(c.argv, c.env, fifo);
        if (s.screen != c.expected) {
            std::fprintf(stderr, "%s: first screen \"%s\", not %s\n", c.label.c_str(), s.screen.c_str(),
                         c.expected.c_str());
            std::exit(1);
        }
        return s;
    };
    // Cold: runs with the page cache emptied before each, every config once
    // a round.
    const char *coldEnv = std::getenv("BENCH_COLD");
    const int coldRuns = std::max(1, coldEnv ? std::atoi(coldEnv) : 5);
    bool cold = true;
    for (int i = 0; i < coldRuns; ++i) {
        for (auto &c : configs) {
            cold = dropCaches() && cold;
            const Sample s = run(c);
            c.coldFrame.push_back(s.frameMs);
            c.coldRss.push_back(double(s.rssKb));
        }
    }
    // Warm: the page cache holds what the runs read; in each round every
    // config once, in an order shuffled anew (a fixed seed: the same order
    // on every run of the benchmark).
    std::mt19937 shuffle(20250303);
    std::vector<size_t> order(configs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (int i = 0; i < runs; ++i) {
        std::shuffle(order.begin(), order.end(), shuffle);
        for (size_t k : order) {
            Config &c = configs[k];
            const Sample s = run(c);
            c.frame.push_back(s.frameMs);
            c.exit.push_back(s.exitMs);
            c.cpu.push_back(s.cpuMs);
            c.rss.push_back(double(s.rssKb));
        }
    }
    unlink(fifo.c_str());
    rmdir(fifoDir);

    const Config &base = configs[outside];
    std::printf("warm: medians of %d rounds; x floor: the median of each round's ratio to the outside floor\n",
                runs);
    std::printf("%-44s %9s %7s %8s %7s %7s %7s %9s %7s\n", "start-up, warm", "frame ms", "x floor", "exit ms",
                "x floor", "CPU ms", "x floor", "peak MiB", "x floor");
    for (auto &c : configs) {
        std::printf("%-44s %9.1f %7.2f %8.1f %7.2f %7.1f %7.2f %9.1f %7.2f\n", c.label.c_str(), median(c.frame),
                    pairedRatio(c.frame, base.frame), median(c.exit), pairedRatio(c.exit, base.exit),
                    median(c.cpu), pairedRatio(c.cpu, base.cpu), median(c.rss) / 1024.0,
                    pairedRatio(c.rss, base.rss));
    }
    std::printf("\ncold: medians of %d runs, the page cache %s before each\n", coldRuns,
                cold ? "emptied" : "not emptied (refused here): fresh processes only");
    std::printf("%-44s %9s %7s %9s\n", "start-up, cold", "frame ms", "x floor", "peak MiB");
    for (auto &c : configs) {
        std::printf("%-44s %9.1f %7.2f %9.1f\n", c.label.c_str(), median(c.coldFrame),
                    pairedRatio(c.coldFrame, base.coldFrame), median(c.coldRss) / 1024.0);
    }
    return 0;
}

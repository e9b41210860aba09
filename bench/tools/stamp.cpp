// The action of the launch benchmarks: appends the monotonic clock, in
// nanoseconds, as one line to the file named by TALLOWICK_BENCH_STAMPS.
// Kept to a few system calls so that it adds little to what is measured.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

int main()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = std::getenv("TALLOWICK_BENCH_STAMPS");
    if (!path)
        return 2;
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return 1;
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n",
        static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    const bool written = write(fd, line, static_cast<size_t>(length)) == length;
    close(fd);
    return written ? 0 : 1;
}

/* The start-up timer: spawns PROGRAM with its arguments COUNT times, the standard input and
 * output on /dev/null, waits for each, and prints the median, the 10 % and the 90 % of the
 * spawn-to-exit times in milliseconds. Usage: spawn_time COUNT PROGRAM [ARGUMENT]... */
#define _POSIX_C_SOURCE 200809L

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static int Compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
  const int count = argc >= 3 ? atoi(argv[1]) : 0;
  if (count < 1) {
    fprintf(stderr, "usage: spawn_time COUNT PROGRAM [ARGUMENT]...\n");
    return 2;
  }
  double* times = malloc((size_t)count * sizeof(double));
  if (times == NULL) return 1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (int i = 0; i < count; ++i) {
    struct timespec begin, end;
    clock_gettime(CLOCK_MONOTONIC, &begin);
    pid_t child;
    if (posix_spawn(&child, argv[2], &actions, NULL, argv + 2, environ) != 0) {
      fprintf(stderr, "spawn_time: cannot start %s\n", argv[2]);
      return 1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fprintf(stderr, "spawn_time: %s failed\n", argv[2]);
      return 1;
    }
    times[i] = (double)(end.tv_sec - begin.tv_sec) * 1e3 +
               (double)(end.tv_nsec - begin.tv_nsec) / 1e6;
  }
  qsort(times, (size_t)count, sizeof(double), Compare);
  printf("median %.3f p10 %.3f p90 %.3f\n", times[count / 2], times[count / 10],
         times[(count * 9) / 10]);
  free(times);
  return 0;
}

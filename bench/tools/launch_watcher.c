/* Starts a program and prints the milliseconds from just before its exec to
 * the X server's MapNotify for its first top-level window larger than a
 * pointer-sized helper: the moment the window is on the screen. The watch
 * is set up on the root window before the program starts, so no map can be
 * missed and nothing is polled. The program is then ended with SIGTERM.
 *   launch_watcher [--keep] PROGRAM [ARGS...]
 * With --keep the program is left running and its process id follows the
 * figure on the same line. Exits 1 when the program ends before mapping. */
#define _POSIX_C_SOURCE 200809L
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static int big_enough(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), NULL);
    int big = g != NULL && g->width > 32 && g->height > 32;
    free(g);
    return big;
}

int main(int argc, char** argv) {
    int keep = 0;
    int first = 1;
    if (argc > 1 && strcmp(argv[1], "--keep") == 0) {
        keep = 1;
        first = 2;
    }
    if (first >= argc) {
        fprintf(stderr, "usage: launch_watcher [--keep] PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "launch_watcher: no X server\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t set =
        xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_generic_error_t* error = xcb_request_check(c, set);
    if (error != NULL) {
        fprintf(stderr, "launch_watcher: cannot watch the root window\n");
        return 2;
    }

    alarm(30); /* a program that never maps ends the watch */
    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    double mapped = -1;
    xcb_generic_event_t* event;
    while (mapped < 0 && (event = xcb_wait_for_event(c)) != NULL) {
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const double at = now_ms();
            const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
            if (big_enough(c, map->window)) {
                mapped = at;
            }
        }
        free(event);
        int status;
        if (mapped < 0 && waitpid(child, &status, WNOHANG) == child) {
            fprintf(stderr, "launch_watcher: %s ended before mapping a window\n", argv[first]);
            return 1;
        }
    }
    if (mapped < 0) {
        kill(child, SIGTERM);
        return 1;
    }
    if (keep) {
        printf("%.1f %d\n", mapped - start, (int)child);
        return 0;
    }
    printf("%.1f\n", mapped - start);
    fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    return 0;
}

/* Watches the windows of bench/compare.sh's display from one process, so that the time a
 * program needs to show a window is not blurred by starting a fresh X client for every look
 * (each such start costs tens of milliseconds, and the waits add up for a program with a
 * start-up dialog). Every program is measured with it alike.
 *
 * usage: window_watch T0_MS PID STEP...
 *   T0_MS   the launch time in milliseconds of CLOCK_REALTIME (date +%s%N / 1000000)
 *   PID     the program; the watch ends with an error when it is gone
 *   STEP    show:name:REGEX   wait for a viewable window whose title matches, then print
 *                             the milliseconds since T0_MS on a line of their own
 *           show:class:REGEX  the same for the window class (instance or class name)
 *           answer:REGEX      press Return until no viewable window with that title is
 *                             left (again every 3 s if the key came before the focus did,
 *                             also while the later steps wait: a window being reparented
 *                             by the window manager can look gone for a moment)
 * Matching is as xdotool search --onlyvisible does it: extended, case-insensitive regular
 * expressions, any viewable window in the tree. Gives up after 60 s a step (exit 1).
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <regex.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>

static Display* dpy;
static Atom netWmName, utf8String;

static long long nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

static void pause2ms(void)
{
    struct timespec ts = { 0, 2000000 };
    nanosleep(&ts, NULL);
}

static int ignoreErrors(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    return 0; /* windows come and go while the tree is walked */
}

static int titleMatches(Window w, const regex_t* re)
{
    int hit = 0;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8String, &type, &format, &count, &after, &data)
            == Success
        && data && count > 0)
        hit = regexec(re, (const char*)data, 0, NULL, 0) == 0;
    if (data)
        XFree(data);
    if (hit)
        return 1;
    char* name = NULL;
    if (XFetchName(dpy, w, &name) && name) {
        hit = regexec(re, name, 0, NULL, 0) == 0;
        XFree(name);
    }
    return hit;
}

static int classMatches(Window w, const regex_t* re)
{
    XClassHint hint = { NULL, NULL };
    int hit = 0;
    if (XGetClassHint(dpy, w, &hint)) {
        hit = (hint.res_name && regexec(re, hint.res_name, 0, NULL, 0) == 0)
            || (hint.res_class && regexec(re, hint.res_class, 0, NULL, 0) == 0);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return hit;
}

/* Whether a viewable window below `w` (or `w` itself) matches. */
static int findViewable(Window w, const regex_t* re, int byClass)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable)
        return 0;
    if (byClass ? classMatches(w, re) : titleMatches(w, re))
        return 1;
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    int hit = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !hit; ++i)
            hit = findViewable(children[i], re, byClass);
        if (children)
            XFree(children);
    }
    return hit;
}

static int alive(pid_t pid)
{
    return kill(pid, 0) == 0;
}

static void pressReturn(void)
{
    KeyCode code = XKeysymToKeycode(dpy, XK_Return);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: window_watch T0_MS PID STEP...\n");
        return 2;
    }
    const long long t0 = atoll(argv[1]);
    const pid_t pid = (pid_t)atol(argv[2]);
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "window_watch: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    utf8String = XInternAtom(dpy, "UTF8_STRING", False);
    const Window root = DefaultRootWindow(dpy);
    regex_t answered;
    int haveAnswered = 0;
    long long nextKey = 0;

    for (int i = 3; i < argc; ++i) {
        const char* step = argv[i];
        int byClass = 0, answer = 0;
        const char* pattern;
        if (strncmp(step, "show:name:", 10) == 0)
            pattern = step + 10;
        else if (strncmp(step, "show:class:", 11) == 0)
            pattern = step + 11, byClass = 1;
        else if (strncmp(step, "answer:", 7) == 0)
            pattern = step + 7, answer = 1;
        else {
            fprintf(stderr, "window_watch: unknown step %s\n", step);
            return 2;
        }
        regex_t re;
        if (regcomp(&re, pattern, REG_EXTENDED | REG_ICASE | REG_NOSUB) != 0) {
            fprintf(stderr, "window_watch: bad pattern %s\n", pattern);
            return 2;
        }
        const long long deadline = nowMs() + 60000;
        if (answer)
            nextKey = 0;
        for (;;) {
            if (!alive(pid)) {
                fprintf(stderr, "window_watch: the program ended\n");
                return 1;
            }
            if (nowMs() > deadline) {
                fprintf(stderr, "window_watch: %s not reached in 60 s\n", step);
                return 1;
            }
            if (answer && nowMs() >= nextKey) {
                pressReturn();
                nextKey = nowMs() + 3000;
            }
            else if (!answer && haveAnswered && nowMs() >= nextKey) {
                if (findViewable(root, &answered, 0))
                    pressReturn();
                nextKey = nowMs() + 3000;
            }
            const int found = findViewable(root, &re, byClass);
            if (answer ? !found : found)
                break;
            pause2ms();
        }
        if (answer) {
            if (haveAnswered)
                regfree(&answered);
            answered = re;
            haveAnswered = 1;
        }
        else {
            regfree(&re);
            haveAnswered = 0;
        }
        if (!answer) {
            printf("%lld\n", nowMs() - t0);
            fflush(stdout);
        }
    }
    XCloseDisplay(dpy);
    return 0;
}

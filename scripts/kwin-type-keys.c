/* Types keys and clicks through KWin's own input, as a keyboard and a
 * mouse would: the org_kde_kwin_fake_input Wayland protocol (KWin takes it
 * from any client when KWIN_WAYLAND_NO_PERMISSION_CHECKS=1).
 *
 *   kwin-type-keys STEP...
 *
 * Each STEP is "+CODE" (press), "-CODE" (release), "@X,Y" (a left click at
 * that point of the screen) or "MS" (a pause in milliseconds); CODE is a
 * Linux input key code (KEY_Q is 16). */
#include "fake-input-client.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input* fake_input;

static void global_added(
    void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = { global_added, global_removed };

static void pause_ms(long ms)
{
    struct timespec pause = { ms / 1000, (ms % 1000) * 1000000L };
    nanosleep(&pause, NULL);
}

int main(int argc, char** argv)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin-type-keys: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin-type-keys: the compositor offers no org_kde_kwin_fake_input version 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "kwin-type-keys", "typing test keys");
    for (int i = 1; i < argc; ++i) {
        const char* step = argv[i];
        int x, y;
        if (sscanf(step, "@%d,%d", &x, &y) == 2) {
            const uint32_t left_button = 0x110; /* BTN_LEFT */
            org_kde_kwin_fake_input_pointer_motion_absolute(
                fake_input, wl_fixed_from_int(x), wl_fixed_from_int(y));
            wl_display_roundtrip(display);
            pause_ms(50);
            org_kde_kwin_fake_input_button(fake_input, left_button, 1);
            wl_display_roundtrip(display);
            pause_ms(50);
            org_kde_kwin_fake_input_button(fake_input, left_button, 0);
            wl_display_flush(display);
        } else if (step[0] == '+' || step[0] == '-') {
            org_kde_kwin_fake_input_keyboard_key(
                fake_input, (uint32_t)atoi(step + 1), step[0] == '+' ? 1 : 0);
            wl_display_flush(display);
        } else {
            wl_display_roundtrip(display);
            pause_ms(atol(step));
        }
    }
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}

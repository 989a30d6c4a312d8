"""A program that uses the local machine's services through their typed
classes, for the UI tests: each press of "Run" counts a visit in the
preferences and shows what every service answered."""

import zuna


def main(page):
    prefs = zuna.SharedPreferences()
    clipboard = zuna.Clipboard()
    paths = zuna.StoragePaths()
    launcher = zuna.UrlLauncher()
    page.services.extend([prefs, clipboard, paths, launcher])
    result = zuna.Text("", key="result")

    async def run(e):
        visits = (await prefs.get("visits") or 0) + 1
        await prefs.set("visits", visits)
        await clipboard.set(f"visit {visits}")
        try:
            await prefs.set("bad", [1, "a"])
            refused = "stored"
        except zuna.ControlMethodError as error:
            refused = str(error)
        console = await paths.get_console_log_filename()
        parts = [
            str(visits),
            await clipboard.get(),
            str(await prefs.get_keys("vis")),
            console.rsplit("/", 1)[-1],
            str(await launcher.supports_launch_mode(zuna.LaunchMode.EXTERNAL_APPLICATION)),
            refused,
        ]
        result.value = "|".join(parts)
        result.update()

    page.controls = [result, zuna.Container(zuna.Text("Run"), key="run", bgcolor="primary", padding=10,
                                            on_click=run)]
    page.update()

#!/usr/bin/python3
"""A small WebKitGTK browser for WebKitWebDriver, made for the page tests:
it gives what MiniBrowser does not, the pages' console and scripts run
ahead of a page's own.

    WebKitTestBrowser.py --automation --profile=DIR --languages=de-DE,de

The profile folder holds the site data (the service worker's cache too) and
two files of the test's: console.log, every console message of the pages
(WebKit writes them as "<URL>:<line>:<column>: CONSOLE <source> <level> <text>"),
and before.js, when it exists, the script added ahead of the page's own to
every navigation that starts while it is there.
"""
import ctypes
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402 (after the versions)

NAME = "ValcorinWebKitTestBrowser"
LINE_BUFFERED = 1  # _IOLBF in <stdio.h>


def option(name):
    prefix = f"--{name}="
    return next(arg[len(prefix):] for arg in sys.argv if arg.startswith(prefix))


class TestBrowser:
    def __init__(self, profile, languages):
        self.before_file = os.path.join(profile, "before.js")
        self.before = None
        # WebKit prints the pages' console messages on the standard output
        # and error of this process and of the web processes, which inherit
        # them: both go to the console's file, line by line (a file's block
        # buffer would be lost when the driver ends us).
        console = os.open(os.path.join(profile, "console.log"),
                          os.O_WRONLY | os.O_CREAT | os.O_APPEND)
        os.dup2(console, 1)
        os.dup2(console, 2)
        libc = ctypes.CDLL(None)
        libc.setvbuf(ctypes.c_void_p.in_dll(libc, "stdout"), None, LINE_BUFFERED, 0)
        manager = WebKit2.WebsiteDataManager(base_data_directory=os.path.join(profile, "data"),
                                             base_cache_directory=os.path.join(profile, "cache"))
        self.context = WebKit2.WebContext(website_data_manager=manager)
        self.context.set_preferred_languages(languages.split(","))
        self.context.set_automation_allowed(True)
        self.context.connect("automation-started", self.automation_started)
        self.settings = WebKit2.Settings(enable_write_console_messages_to_stdout=True)
        self.content = WebKit2.UserContentManager()

    def automation_started(self, context, session):
        info = WebKit2.ApplicationInfo()
        info.set_name(NAME)
        info.set_version(WebKit2.get_major_version(), WebKit2.get_minor_version(),
                         WebKit2.get_micro_version())
        session.set_application_info(info)
        session.connect("create-web-view", lambda session: self.new_view(None))

    def new_view(self, related):
        if related is None:
            view = WebKit2.WebView(web_context=self.context, settings=self.settings,
                                   user_content_manager=self.content,
                                   is_controlled_by_automation=True)
        else:
            view = WebKit2.WebView(related_view=related)
        view.connect("create", lambda view, action: self.new_view(view))
        view.connect("ready-to-show", lambda view: view.get_toplevel().show_all())
        view.connect("close", lambda view: view.get_toplevel().destroy())
        view.connect("decide-policy", self.decide_policy)
        window = Gtk.Window(default_width=800, default_height=600)
        window.add(view)
        if related is None:
            window.show_all()
        return view

    def decide_policy(self, view, decision, kind):
        if kind == WebKit2.PolicyDecisionType.NAVIGATION_ACTION:
            self.update_before()
        return False

    def update_before(self):
        try:
            with open(self.before_file, encoding="utf-8") as file:
                before = file.read()
        except FileNotFoundError:
            before = None
        if before == self.before:
            return
        self.before = before
        self.content.remove_all_scripts()
        if before is not None:
            self.content.add_script(WebKit2.UserScript(
                before, WebKit2.UserContentInjectedFrames.TOP_FRAME,
                WebKit2.UserScriptInjectionTime.START, None, None))


def main():
    if "--automation" not in sys.argv:
        sys.exit(__doc__)
    TestBrowser(option("profile"), option("languages"))
    Gtk.main()


if __name__ == "__main__":
    main()

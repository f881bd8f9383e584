#!/usr/bin/python3
"""Installs the built tree into a temporary DESTDIR as a distribution would (prefix /usr), checks
that every file lands where the desktop looks for it and passes the desktop's own validators, and
runs the installed fenmoor-cli there: it must keep its data in the user's data folder."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

BUILD = sys.argv.pop(1)
CMAKE = sys.argv.pop(1)

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


class InstallTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.root = os.path.join(cls.temp.name, "root")
        env = dict(os.environ, DESTDIR=cls.root)
        run(CMAKE, "--install", BUILD, "--prefix", "/usr", env=env)
        cls.usr = os.path.join(cls.root, "usr")

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def path(self, *parts):
        return os.path.join(self.usr, *parts)

    def test_programs_help_and_manual_are_where_the_system_looks(self):
        for program in ("fenmoor", "fenmoor-cli", "tidewell"):
            self.assertTrue(os.access(self.path("bin", program), os.X_OK), program)
        for page in ("index.html", "help.css", "entries.html", "budgets.html"):
            self.assertTrue(os.path.isfile(self.path("share/fenmoor/help", page)), page)
        for program in ("fenmoor", "tidewell", "fenmoor-cli"):
            manual = self.path("share/man/man1/%s.1.gz" % program)
            run("gzip", "-t", manual)
            # man's own formatter finds no mistake in the page.
            checked = run("man", "--warnings", "-l", "-Tutf8", manual,
                          env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
            self.assertEqual(checked.stderr, "", program)
        for doc in ("copyright", "changelog.gz"):
            self.assertTrue(os.path.isfile(self.path("share/doc/fenmoor", doc)), doc)
        # Nothing that belongs to the build tree, and no data folder beside the programs.
        self.assertEqual(sorted(os.listdir(self.path("bin"))), ["fenmoor", "fenmoor-cli", "tidewell"])

    def test_menu_entries_and_description_pass_the_validators(self):
        for entry in ("fenmoor.desktop", "tidewell.desktop"):
            run("desktop-file-validate", self.path("share/applications", entry))
        metainfo = self.path("share/metainfo/org.fenmoor.Fenmoor.metainfo.xml")
        run("appstreamcli", "validate", "--no-net", metainfo)

    def test_icons_sit_in_the_hicolor_theme_at_their_sizes(self):
        for program in ("fenmoor", "tidewell"):
            for size in ICON_SIZES:
                icon = self.path("share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, program))
                self.assertEqual(png_size(icon), (size, size), icon)

    def test_the_installed_command_line_keeps_its_data_in_the_users_folder(self):
        home = os.path.join(self.temp.name, "home")
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "share"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"))
        cli = self.path("bin", "fenmoor-cli")
        run(cli, "init", env=env)
        key = run(cli, "budget", "add", "--name", "Home", "--begin", "2024-01-01",
                  "--end", "2024-12-31", "--balance", "100", env=env).stdout.strip()
        listed = run(cli, "budget", "list", env=env).stdout
        self.assertIn(key, listed)
        self.assertIn("Home", listed)
        # The report commands live in a module the installed program finds beside its libraries.
        report = os.path.join(self.temp.name, "report.csv")
        run(cli, "report", "--budget", key, "--format", "csv", report, env=env)
        with open(report, encoding="utf-8", errors="replace") as f:
            self.assertIn("Beginning Balance", f.read())
        data = os.path.join(home, "share", "fenmoor", "data")
        self.assertTrue(os.path.isfile(os.path.join(data, "file.dat")), os.listdir(home))
        self.assertFalse(os.path.exists(self.path("bin", "data")))
        # The commands that paint find their module where it was installed.
        exported = os.path.join(home, "home.html")
        run(cli, "export", "--budget", "Home", "--format", "html", exported, env=env)
        with open(exported, encoding="utf-8") as page:
            self.assertIn("Beginning Balance", page.read())
        # bash-completion finds the script by the program's name.
        with open(self.path("share/bash-completion/completions/fenmoor-cli")) as script:
            self.assertEqual(script.read(), run(cli, "completion", env=env).stdout)


if __name__ == "__main__":
    unittest.main()

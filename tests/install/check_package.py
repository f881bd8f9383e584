#!/usr/bin/python3
"""Packs the built tree as a Debian package with cpack and checks it as Debian would: lintian
finds no error in it, its Depends were worked out from the programs' libraries, and it holds the
installed tree."""

import glob
import os
import subprocess
import sys
import tempfile
import unittest

BUILD = sys.argv.pop(1)
CPACK = sys.argv.pop(1)


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        run(CPACK, "-G", "DEB", "-B", cls.temp.name,
            "--config", os.path.join(BUILD, "CPackConfig.cmake"), cwd=BUILD)
        packages = glob.glob(os.path.join(cls.temp.name, "*.deb"))
        assert len(packages) == 1, packages
        cls.deb = packages[0]

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def field(self, name):
        return run("dpkg-deb", "--field", self.deb, name).stdout.strip()

    def test_depends_come_from_the_programs_libraries(self):
        self.assertEqual(self.field("Package"), "fenmoor")
        depends = self.field("Depends")
        for library in ("libqt6widgets6", "libqt6core6", "libsqlite3-0", "libzip4", "libc6"):
            self.assertIn(library, depends)

    def test_it_holds_the_installed_tree(self):
        files = run("dpkg-deb", "--contents", self.deb).stdout
        for path in ("./usr/bin/fenmoor", "./usr/bin/fenmoor-cli", "./usr/bin/tidewell",
                     "./usr/share/applications/fenmoor.desktop",
                     "./usr/share/icons/hicolor/256x256/apps/fenmoor.png",
                     "./usr/share/fenmoor/help/index.html",
                     "./usr/share/man/man1/fenmoor-cli.1.gz"):
            self.assertIn(path, files)

    def test_lintian_finds_no_error(self):
        result = subprocess.run(["lintian", "--fail-on", "error", "--no-tag-display-limit",
                                 self.deb], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotIn("\nE: ", "\n" + result.stdout)


if __name__ == "__main__":
    unittest.main()

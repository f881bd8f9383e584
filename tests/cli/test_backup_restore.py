"""Backing up the data folder into a ZIP archive and restoring it, all or nothing."""

import re
import zipfile
from datetime import date
from pathlib import Path

from harness import TABLE_FILES, CliTestCase


def today_name(n):
    return f"fenmoor3backup{date.today():%m%d%Y}_{n}.zip"


class BackupRestoreTest(CliTestCase):
    def setUp(self):
        super().setUp()
        self.backups = self.cli.root / "backups"
        self.backups.mkdir()
        home = self.add_budget("Home")
        self.add_item(home, name="Pay", amount="1500")
        self.add_item(home, kind="expense", name="Rent", interval="Weekly", amount="250.25")
        self.add_budget("Car", balance="-20")

    def backup(self, *args):
        rows = self.cli.ok("backup", *args)
        self.assertEqual(len(rows), 1, rows)
        return Path(rows[0][0])

    def remembered(self):
        text = (self.cli.config / "Fenmoor.ini").read_text()
        match = re.search(r"^Backup=(.*)$", text, re.MULTILINE)
        return match and match.group(1)

    def test_backup_then_restore_gives_back_exactly_the_data(self):
        before = self.cli.snapshot()
        listing = self.cli.ok("budget", "list")
        archive = self.backup("--to", self.backups)
        self.assertEqual(archive, self.backups / today_name(1))

        # Change every table, then restore.
        keys = {row[1]: row[0] for row in listing}
        self.cli.ok("budget", "delete", keys["Home"])
        self.add_budget("Boat")
        self.assertNotEqual(self.cli.snapshot(), before)
        result = self.cli.run("restore", archive)
        self.assertEqual(result.code, 0, result)
        self.assertEqual(result.out.split(), list(TABLE_FILES))
        self.assertEqual(self.cli.snapshot(), before)
        self.assertEqual(self.cli.ok("budget", "list"), listing)
        self.assertEqual(self.remembered(), f"{self.backups}/")

    def test_the_archive_holds_the_eight_files_deflated_at_the_fastest_level(self):
        archive = self.backup("--to", self.backups)
        with zipfile.ZipFile(archive) as z:
            self.assertIsNone(z.testzip())
            infos = z.infolist()
            self.assertEqual([i.filename for i in infos], list(TABLE_FILES))
            for info in infos:
                self.assertEqual(info.compress_type, zipfile.ZIP_DEFLATED, info)
                self.assertEqual(info.flag_bits & 0b110, 0b100, f"{info}: not 'fastest'")
                self.assertEqual(z.read(info), (self.cli.data / info.filename).read_bytes())

    def test_backups_count_up_and_go_where_they_are_told(self):
        self.assertEqual(self.backup("--to", self.backups).name, today_name(1))
        self.assertEqual(self.backup("--to", self.backups).name, today_name(2))
        # No --to: the folder of the last backup.
        self.assertEqual(self.backup(), self.backups / today_name(3))
        # A file name is used as it is, replacing an older file.
        target = self.cli.root / "elsewhere" / "mine.zip"
        target.parent.mkdir()
        target.write_bytes(b"older")
        self.assertEqual(self.backup("--to", target), target)
        self.assertTrue(zipfile.is_zipfile(target))
        self.assertEqual(self.remembered(), f"{target.parent}/")

    def test_a_failed_backup_leaves_an_existing_archive_untouched(self):
        target = self.backups / "keep.zip"
        target.write_bytes(b"the previous backup")
        (self.cli.data / "expense.idx").unlink()
        result = self.cli.run("backup", "--to", target)
        self.assertEqual(result.code, 1, result)
        self.assertIn("expense.idx", result.err)
        self.assertEqual(result.out, "")
        self.assertEqual(target.read_bytes(), b"the previous backup")
        self.assertEqual(sorted(p.name for p in self.backups.iterdir()), ["keep.zip"])

    def test_restore_of_a_tidewell_archive_into_a_new_folder(self):
        # An archive as the maintenance program writes it, restored into a data folder that does
        # not exist yet.
        archive = self.backups / "data03052024_1.zip"
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
            for name in TABLE_FILES:
                z.write(self.cli.data / name, name)
        fresh = self.cli.root / "fresh"
        result = self.cli.run("restore", archive, data=fresh)
        self.assertEqual(result.code, 0, result)
        self.assertEqual(sorted(p.name for p in fresh.iterdir()), sorted(TABLE_FILES))
        listing = self.cli.run("budget", "list", data=fresh)
        self.assertEqual(listing.out, self.cli.run("budget", "list").out)


class RefusedRestoreTest(CliTestCase):
    """Each bad archive is refused with a message, and the data folder keeps every byte."""

    def setUp(self):
        super().setUp()
        self.add_item(self.add_budget("Home"))
        self.good = self.cli.root / "good.zip"
        self.assertEqual(self.cli.run("backup", "--to", self.good).code, 0)
        self.bad = self.cli.root / "bad.zip"

    def sound(self, name):
        return (self.cli.data / name).read_bytes()

    def write_zip(self, entries):
        with zipfile.ZipFile(self.bad, "w", zipfile.ZIP_DEFLATED) as z:
            for name, data in entries:
                z.writestr(zipfile.ZipInfo(name), data)

    def assertRestoreRefused(self, message_part):
        result = self.assertRefused(["restore", self.bad], None)
        self.assertIn(message_part, result.err)
        self.assertIn("Nothing was restored.", result.err)
        self.assertEqual([p.name for p in self.cli.data.iterdir() if p.name.startswith(".")], [])

    def test_refusals(self):
        good = self.good.read_bytes()
        tables = [(name, self.sound(name)) for name in TABLE_FILES]
        cases = {
            "truncated": lambda: self.bad.write_bytes(good[: len(good) // 2]),
            "not a zip": lambda: self.bad.write_bytes(b"plain text, not an archive\n" * 40),
            "parent entry": lambda: self.write_zip([*tables[:2], ("../budget.dat",
                                                                 self.sound("budget.dat"))]),
            "absolute entry": lambda: self.write_zip([*tables[:2], ("/tmp/budget.dat",
                                                                   self.sound("budget.dat"))]),
            "garbage budget.dat": lambda: self.write_zip(
                [*tables[:6], ("budget.dat", b"\x00garbage" * 512), tables[7]]),
            "another name": lambda: self.write_zip([*tables, (".bashrc", b"echo owned\n")]),
            "journal": lambda: self.write_zip([("budget.dat-journal", b"\x01" * 4096)]),
        }
        messages = {
            "truncated": "Cannot open the archive",
            "not a zip": "Not a zip archive",
            "parent entry": '"../budget.dat" points outside the data folder',
            "absolute entry": '"/tmp/budget.dat" points outside the data folder',
            "garbage budget.dat": "budget.dat in the archive is not a sound table file",
            "another name": '".bashrc" is not a file of the store',
            "journal": '"budget.dat-journal" is not a file of the store',
        }
        for what, make in cases.items():
            with self.subTest(what):
                make()
                self.assertRestoreRefused(messages[what])
                self.assertFalse((self.cli.root / "budget.dat").exists())
                self.assertFalse((self.cli.data / ".bashrc").exists())

    def test_an_archive_that_does_not_exist(self):
        self.bad = self.cli.root / "missing.zip"
        self.assertRestoreRefused("does not exist")

    def test_the_good_archive_still_restores_after_the_refusals(self):
        before = self.cli.snapshot()
        self.bad.write_bytes(b"nonsense")
        self.assertRestoreRefused("Not a zip archive")
        result = self.cli.run("restore", self.good)
        self.assertEqual(result.code, 0, result)
        self.assertEqual(self.cli.snapshot(), before)


class UsageTest(CliTestCase):
    def test_bad_command_lines(self):
        for args in (["restore"], ["restore", "a.zip", "b.zip"], ["backup", "extra"],
                     ["backup", "--into", "x"]):
            with self.subTest(args=args):
                self.assertRefused(args, None, code=2)

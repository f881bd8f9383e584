"""A restore killed at every step that renames, syncs or removes a file: whatever opens the
folder next sees the old store or the new one, whole."""

import shutil
import sqlite3
import zipfile

from harness import TABLE_FILES, CliTestCase

FAULT_EXIT = 86


def contents(folder):
    """Every row of every table, and whether each table file passes its integrity check."""
    rows = {}
    for name in TABLE_FILES:
        if not name.endswith(".dat"):
            continue
        with sqlite3.connect(f"file:{folder / name}?mode=ro", uri=True) as db:
            assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", name
            table = db.execute("SELECT name FROM sqlite_master WHERE type = 'table'").fetchone()[0]
            rows[name] = sorted(db.execute(f"SELECT * FROM {table}").fetchall(), key=repr)
    return rows


class RestoreCrashTest(CliTestCase):
    def test_every_step_killed_leaves_the_old_store_or_the_new_one(self):
        home = self.add_budget("Home")
        self.add_item(home, name="Pay")
        archive = self.cli.root / "new.zip"
        self.cli.ok("backup", "--to", archive)
        new = self.cli.root / "new"
        with zipfile.ZipFile(archive) as z:
            z.extractall(new)
        # The folder restored over differs in every table.
        self.cli.ok("budget", "delete", home)
        car = self.add_budget("Car", balance="5")
        self.add_item(car, kind="expense", name="Fuel")
        pristine = self.cli.root / "pristine"
        shutil.copytree(self.cli.data, pristine)
        old_rows, new_rows = contents(pristine), contents(new)
        self.assertNotEqual(old_rows, new_rows)

        crashes = 0
        for step in range(1, 200):
            with self.subTest(step=step):
                shutil.rmtree(self.cli.data)
                shutil.copytree(pristine, self.cli.data)
                env = dict(self.cli.env, FENMOOR_FAULT_STEP=str(step))
                result = self.cli.run("restore", archive, env=env)
                if result.code == 0:
                    break
                self.assertEqual(result.code, FAULT_EXIT, result)
                crashes += 1
                # The next command opens the folder first.
                listing = self.cli.run("budget", "list")
                self.assertEqual(listing.code, 0, listing)
                self.assertIn(contents(self.cli.data), (old_rows, new_rows))
                left = sorted(p.name for p in self.cli.data.iterdir() if p.name.startswith("."))
                self.assertEqual(left, [], "the staging folder and intent record are gone")
        self.assertEqual(contents(self.cli.data), new_rows)
        # The restore stops at every sync, the intent record, every rename and the clean-up.
        self.assertGreater(crashes, 12)

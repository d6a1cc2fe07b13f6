#!/usr/bin/env python3
"""Tests of scripts/check-layering on a small fixture tree (the real tree is checked by its own test)."""
import importlib.machinery
import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FIXTURE = os.path.join(HERE, "layering-fixture")


def load_script():
    path = os.path.join(ROOT, "scripts", "check-layering")
    loader = importlib.machinery.SourceFileLoader("check_layering", path)
    found = importlib.util.spec_from_loader("check_layering", loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


check_layering = load_script()


class CheckLayering(unittest.TestCase):
    def test_only_the_back_running_include_is_reported_with_file_line_and_rule(self):
        problems = check_layering.check(FIXTURE)
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith("engine/core/Loop.cpp:4: includes core/Settings.h"), problems[0])
        self.assertIn("engine/core may not use core", problems[0])

    def test_the_exit_status_fails_the_run(self):
        self.assertEqual(check_layering.main(["check-layering", FIXTURE]), 1)

    def test_a_new_engine_folder_without_a_row_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = os.path.join(tmp, "src")
            shutil.copytree(FIXTURE, tree)
            os.remove(os.path.join(tree, "engine", "core", "Loop.cpp"))
            os.makedirs(os.path.join(tree, "engine", "unlisted"))
            with open(os.path.join(tree, "engine", "unlisted", "Unlisted.h"), "w") as f:
                f.write('#include "engine/core/Clock.h"\n')
            problems = check_layering.check(tree)
            self.assertEqual(problems, ["engine/unlisted/Unlisted.h: its folder has no row in the layering table "
                                        "(scripts/check-layering)"])


if __name__ == "__main__":
    sys.exit(unittest.main(verbosity=2))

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

# The fixture's own table: the fixture tree's folders and their CMake libraries agree with it.
FIXTURE_TABLE = """
engine/core:
engine/audio: engine/core
engine:       engine/*
core:         engine
"""


def write(tree, relative, text):
    path = os.path.join(tree, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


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


class PlantedIncludes(unittest.TestCase):
    """A back-include planted in a copy of the fixture fails in every form it can be written in."""

    def problems_with(self, planted):
        with tempfile.TemporaryDirectory() as tmp:
            tree = os.path.join(tmp, "src")
            shutil.copytree(FIXTURE, tree)
            os.remove(os.path.join(tree, "engine", "core", "Loop.cpp"))
            write(tree, "engine/audio/Planted.cpp", '#include "Mixer.h"\n#include <cstdint>\n' + planted + "\n")
            return check_layering.check(tree, check_layering.parse_table(FIXTURE_TABLE))

    def test_the_clean_copy_passes(self):
        self.assertEqual(self.problems_with(""), [])

    def test_each_form_of_a_back_include_fails(self):
        cases = [
            ('#include "core/Settings.h"', "includes core/Settings.h:"),
            ("#include <core/Settings.h>", "includes core/Settings.h:"),
            ('#include "../../core/Settings.h"', "includes ../../core/Settings.h (core/Settings.h):"),
            ('#include "engine/../core/Settings.h"', "includes engine/../core/Settings.h (core/Settings.h):"),
            ("#  include <engine/../core/Settings.h>", "includes engine/../core/Settings.h (core/Settings.h):"),
        ]
        for planted, reported in cases:
            with self.subTest(planted=planted):
                problems = self.problems_with(planted)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith("engine/audio/Planted.cpp:3: " + reported), problems[0])
                self.assertIn("engine/audio may not use core", problems[0])

    def test_an_include_that_climbs_out_of_the_tree_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = os.path.join(tmp, "src")
            shutil.copytree(FIXTURE, tree)
            os.remove(os.path.join(tree, "engine", "core", "Loop.cpp"))
            write(tmp, "outside.h", "#pragma once\n")
            write(tree, "engine/audio/Planted.cpp", '#include "../../../outside.h"\n')
            problems = check_layering.check(tree, check_layering.parse_table(FIXTURE_TABLE))
            self.assertEqual(problems, ["engine/audio/Planted.cpp:1: includes ../../../outside.h, which is outside src/"])


class TableAgainstCMake(unittest.TestCase):
    """The table's rows are held against the libraries the fixture's CMakeLists.txt files build."""

    def problems_after(self, edits):
        with tempfile.TemporaryDirectory() as tmp:
            tree = os.path.join(tmp, "src")
            shutil.copytree(FIXTURE, tree)
            os.remove(os.path.join(tree, "engine", "core", "Loop.cpp"))
            for relative, text in edits.items():
                write(tree, relative, text)
            return check_layering.check(tree, check_layering.parse_table(FIXTURE_TABLE))

    def test_a_row_that_allows_more_than_the_library_links_fails(self):
        cases = {
            "linked to one module only": "ringbeat_library(core DEPS engine_core)\n",
            "the link only in a comment": "ringbeat_library(core)\n# target_link_libraries(ringbeat_core PUBLIC ringbeat_engine)\n",
        }
        for what, cmake in cases.items():
            with self.subTest(what):
                self.assertEqual(self.problems_after({"core/CMakeLists.txt": cmake}),
                                 ["layering table: core may use engine, but CMake does not link ringbeat_core to "
                                  "ringbeat_engine"])

    def test_a_literal_link_counts_like_a_dependency(self):
        cmake = "ringbeat_library(core)\ntarget_link_libraries(ringbeat_core PUBLIC ringbeat_engine)\n"
        self.assertEqual(self.problems_after({"core/CMakeLists.txt": cmake}), [])

    def test_a_library_of_its_own_needs_a_row_of_its_own(self):
        problems = self.problems_after({"core/log/CMakeLists.txt": "ringbeat_library(log DEPS engine)\n",
                                        "core/log/Log.h": "#pragma once\n"})
        self.assertEqual(problems, ["core/log: CMake builds it as ringbeat_log, but it has no row of its own in the "
                                    "layering table (scripts/check-layering)"])

    def test_a_row_without_a_library_fails(self):
        problems = self.problems_after({"core/CMakeLists.txt": "# nothing built here any more\n"})
        self.assertEqual(problems, ["layering table: core has a row, but no library in CMake builds it"])


if __name__ == "__main__":
    sys.exit(unittest.main(verbosity=2))

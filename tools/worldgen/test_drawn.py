"""Drawings turned into maps: the tiles each character makes, the things of the legend and
their scripts, and the drawings refused for what a player could not get through."""

import os
import tempfile
import unittest

import drawn
from tmxmap import D, H, V


def build(text, check=True):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "test.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return drawn.DrawnMap(path).build(check)


def drawing(rows, legend="thing x exit home\n", settings=""):
    return settings + "picture\n" + "\n".join(rows) + "\nend\n" + legend


def things(m):
    return {o.get("name"): o for o in m.objects}


class Ground(unittest.TestCase):
    def test_levels_water_and_holes(self):
        m = build(drawing(["x~2", "35."]), check=False)
        self.assertEqual(m.cells[0][1:], [6 + 1, 2 + 1])
        self.assertEqual(m.cells[1], [3 + 1, 5 + 1, 0])

    def test_a_ramp_takes_its_levels_from_the_ground_it_joins(self):
        cases = [  # picture, the ramp's cell, its tileset index and flips
            (["x3", "2^", "22"], (1, 1), 23, 0),
            (["x22", "1>2"], (1, 1), 31, H | D),
            (["x4", "1v", "15"], (1, 1), 7, H | V),
            (["x111", "4<31"], (1, 1), 15, V | D),
        ]
        for rows, (x, z), index, flips in cases:
            with self.subTest(rows=rows):
                self.assertEqual(build(drawing(rows), check=False).cells[z][x], (index + 1) | flips)

    def test_a_run_of_ramps_climbs_a_level_each(self):
        m = build(drawing(["x4", "1^", "1^", "22"]), check=False)
        self.assertEqual([m.cells[1][1], m.cells[2][1]], [15 + 1, 23 + 1])

    def test_a_ramp_between_ground_it_cannot_join_is_refused(self):
        for rows in (["x3", "2^", "23"], ["x4", "2^", "22"], ["x~", "2^", "11"]):
            with self.subTest(rows=rows), self.assertRaises(drawn.DrawError):
                build(drawing(rows), check=False)

    def test_a_corner_is_raised_on_the_side_of_its_higher_neighbours(self):
        cases = [  # picture, tileset index and flips of the corner at (1, 1)
            (["x3x", "3/1", "x1x"], 17, H | V),   # raised north-west
            (["x1x", "1/3", "x3x"], 17, 0),       # raised south-east
            (["x3x", "1\\3", "x1x"], 17, V | D),  # raised north-east
            (["x2x", "~\\2", "x~x"], 22, V | D),  # down to the water
        ]
        for rows, index, flips in cases:
            with self.subTest(rows=rows):
                self.assertEqual(build(drawing(rows), check=False).cells[1][1], (index + 1) | flips)


class Things(unittest.TestCase):
    def test_a_square_of_a_key_is_one_thing_of_that_size_standing_on_its_south_west_cell(self):
        m = build(drawing(["x2TT", "22TT", "2222"], "thing x exit home\nthing T tree oak size=2\n"))
        oak = things(m)["oak"]
        self.assertEqual((oak["cell"], oak["w"]), ((2, 1), 64))

    def test_a_key_that_does_not_fill_its_squares_is_refused(self):
        with self.assertRaises(drawn.DrawError):
            build(drawing(["x2TT", "22T2", "2222"], "thing x exit home\nthing T tree size=2\n"))

    def test_numbered_names_follow_the_reading_order(self):
        m = build(drawing(["x2c", "c22"], "thing x exit home\nthing c chook chook%\n"))
        self.assertEqual(things(m)["chook1"]["cell"], (2, 0))
        self.assertEqual(things(m)["chook2"]["cell"], (0, 1))

    def test_a_thing_in_the_corner_of_a_nook_stands_on_its_floor(self):
        m = build(drawing(["4444", "4z24", "4224", "x222"], "thing x exit home\nthing z collectable puzzle1\n"))
        self.assertEqual(m.cells[1][1], 2 + 1)

    def test_scripts_name_things_and_run_in_the_order_written(self):
        legend = ("thing x exit home\n"
                  "thing t trigger spot\n    flag = @spot\n    if @spot = @end\n    say = Hello.\n"
                  "    give = sword\n"
                  "thing - script #end\n")
        m = build(drawing(["5t2", "x22"], legend))
        spot, end = things(m)["spot"], things(m)["#end"]
        self.assertEqual(spot["props"], [("flag", str(spot["id"])), ("01 if %d" % spot["id"], str(end["id"])),
                                         ("02 say", "Hello."), ("03 give", "41")])

    def test_an_area_may_lie_over_a_thing(self):
        m = build(drawing(["x2o"], "thing x exit home\nthing o tree oak\nthing - trigger under over=o\n"))
        self.assertEqual((things(m)["under"]["x"], things(m)["under"]["y"]), (64, 0))


class Ways(unittest.TestCase):
    def test_a_pit_with_no_way_out_is_refused(self):
        with self.assertRaises(drawn.DrawError) as e:
            build(drawing(["x3333", "33113", "33333"]))
        self.assertIn("trap", str(e.exception))

    def test_water_between_two_exits_is_crossed_only_on_raised_blocks(self):
        legend = "thing x exit home\nthing X exit north1\n"
        with self.assertRaises(drawn.DrawError) as e:
            build(drawing(["x3~3X", "33~33"], legend))
        self.assertIn("no way from the exit", str(e.exception))
        build(drawing(["x3B3X", "33~33"], legend + "thing B riseblock stone on=~\n"))


class Edges(unittest.TestCase):
    def test_a_tree_outside_may_not_stand_before_an_exit(self):
        legend = "thing x exit north1\nthing T tree size=2\n"
        with self.assertRaises(drawn.DrawError) as e:
            build(drawing(["..TT....", "..TT....", "..2x22..", "..2222..", "........", "........"], legend,
                          "outside 2\n"))
        self.assertIn("in front of an exit", str(e.exception))
        build(drawing(["..TT....", "..TT....", "..222x..", "..2222..", "........", "........"], legend,
                      "outside 2\n"))


if __name__ == "__main__":
    unittest.main()

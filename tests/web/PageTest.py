#!/usr/bin/env python3
"""The web page in one browser engine, driven through Browsers.py: where
every control stands, the window's place and scale on desktop screens and
phones, both rows' conversions and rewritten entries, both boxes, the keys,
a phone keyboard's line break, the double-click and the double tap, the
spoken results, the help, a reload with the server gone (the service
worker), no request to another origin, and no uncaught exception and no
request answered 404 after any case. The site is served as a plain static
host serves it: text with no charset, none of the headers the site asks
hosts for.

    PageTest.py ENGINE SITE_DIR       ENGINE: chromium, webkit or firefox
"""
import json
import re
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import Browsers  # noqa: E402 (found beside this file)
from Browsers import WAIT_SECONDS, Unsupported  # noqa: E402
from ServedSite import ServedSite  # noqa: E402

# How long a page's icon takes to arrive once the page has loaded, at most,
# on a busy machine (see test_i).
ICON_SETTLE_SECONDS = 1
# The live region is written a moment after each result.
ANNOUNCE_WAIT_SECONDS = 2
ENGINE, SITE = (sys.argv[1], sys.argv[2]) if len(sys.argv) == 3 else (None, None)

# The controls of fixed size: name, left, top, width, height in the
# window's pixels, from the top-left corner of the client area.
FIXED_CONTROLS = [
    ("Memo1", 14, 16, 118, 28), ("Memo2", 14, 83, 118, 28),
    ("Button1", 311, 18, 91, 25), ("Button2", 311, 86, 91, 25),
    ("Image1", 136, 19, 16, 22), ("Image2", 282, 86, 16, 22),
]
# The window's outer size and its client area's width, in its pixels.
OUTER_SIZE = (423, 157)
CLIENT_WIDTH = 415


def site_files():
    """The files the service worker keeps, as it names them, the page's
    address "./" left out."""
    found = re.search(r"const SiteFiles = (\[.*?\]);", (Path(SITE) / "sw.js").read_text())
    return [name for name in json.loads(found.group(1)) if name != "./"]


class PageTest(unittest.TestCase):
    languages = "en-US,en"

    @classmethod
    def setUpClass(cls):
        cls.site = ServedSite(SITE, ENGINE, cls.languages)
        cls.browser, cls.server, cls.address = cls.site.browser, cls.site.server, cls.site.address
        cls.open_page()

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def tearDown(self):
        # Whatever a case typed, the page raised nothing it did not catch,
        # and neither the page nor the help asked for a file not there.
        self.assertEqual(self.browser.errors(), [])
        self.assertEqual([request for request in self.served() if request[2] == "404"], [])

    @classmethod
    def served(cls):
        """The requests the server answered since the last call: method,
        path and status."""
        return cls.site.served()

    @classmethod
    def open_page(cls, before=None):
        """The page opened again; `before` runs ahead of its own scripts, as
        in a browser made so."""
        cls.browser.open(cls.address, before=before)
        cls.browser.wait_for("return document.documentElement.dataset.ready === 'true'")

    # ---- helpers ----

    def js(self, script, *args):
        return self.browser.run(script, *args)

    def value(self, control):
        return self.js("return document.getElementById(arguments[0]).value", control)

    def text(self, control):
        """The text as drawn (innerText: spaces collapsed, hidden parts left out)."""
        return self.js("return document.getElementById(arguments[0]).innerText", control)

    def focused_id(self):
        return self.js("return document.activeElement.id")

    def set_entry(self, memo, text):
        self.js("const e = document.getElementById(arguments[0]); e.value = arguments[1]; e.focus();"
                 "e.setSelectionRange(e.value.length, e.value.length);", memo, text)

    def enter(self, memo, text, modifiers=()):
        self.set_entry(memo, text)
        self.browser.press("Enter", modifiers)

    def open_box(self):
        return self.js("const b = document.querySelector('dialog.box[open]'); return b ? b.id : null")

    def key_down(self, key, modifiers=()):
        """A key press as the page's script receives it, dispatched on the
        focused element, for keys the drivers cannot all press: whether the
        page lets the browser go on with it (its default not prevented)."""
        return self.js("const held = arguments[1];"
                       "return document.activeElement.dispatchEvent(new KeyboardEvent('keydown',"
                       " {key: arguments[0], bubbles: true, cancelable: true,"
                       "  shiftKey: held.includes('Shift'), ctrlKey: held.includes('Control'),"
                       "  altKey: held.includes('Alt')}));", key, list(modifiers))

    def selection(self, memo):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return [e.selectionStart, e.selectionEnd]", memo)

    def box_text(self, box):
        return self.js("return document.querySelector('#' + arguments[0] + ' .box-text').textContent",
                        box)

    def assert_spoken(self, expected):
        """The live region comes to say `expected`. Each text is written a
        moment after its result, so one still on its way from an earlier
        result may come first: it is let by."""
        try:
            self.browser.wait_for("return document.getElementById('Announcement').textContent"
                                  " === arguments[0]", expected, timeout=ANNOUNCE_WAIT_SECONDS)
        except TimeoutError:
            pass
        self.assertEqual(self.js("return document.getElementById('Announcement').textContent"),
                         expected)

    def rect(self, control):
        return self.js(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "const f = document.getElementById('Form1').getBoundingClientRect();"
            "return [r.left - f.left, r.top - f.top, r.width, r.height];", control)

    def style(self, control, property):
        return self.js("return getComputedStyle(document.getElementById(arguments[0]))"
                        ".getPropertyValue(arguments[1])", control, property)

    def settle(self):
        """Two frames drawn: whatever the page does on a resize is done."""
        self.js("return new Promise((done) =>"
                " requestAnimationFrame(() => requestAnimationFrame(() => done(true))))")

    def viewport(self, width, height):
        """The viewport at that size, the page fitted to it; the case is
        skipped where the browser's window cannot be made that narrow."""
        self.browser.set_viewport(width, height)
        try:
            self.browser.wait_for("return window.innerWidth <= arguments[0]", width)
        except TimeoutError:
            least = self.js("return window.innerWidth")
            self.skipTest(f"{ENGINE}: its window is no narrower than {least} px, not {width}")
        self.settle()

    def window_geometry(self):
        """The viewport's width and height, whether it scrolls sideways, the
        window's frame (the caption bar's and client area's parent) as
        left, top, right, bottom, and the client area's scale."""
        return self.js(
            "const root = document.documentElement;"
            "const form = document.getElementById('Form1');"
            "const r = form.parentElement.getBoundingClientRect();"
            "return {width: root.clientWidth, height: root.clientHeight,"
            "        sideways: root.scrollWidth > root.clientWidth,"
            "        frame: [r.left, r.top, r.right, r.bottom],"
            "        scale: form.getBoundingClientRect().width / arguments[0]}", CLIENT_WIDTH)

    def assert_controls_at_scale(self, scale):
        """Every control of fixed size at its table place and size times
        `scale`, from the client area's corner."""
        for control, *bounds in FIXED_CONTROLS:
            with self.subTest(control=control, scale=scale):
                measured = self.rect(control)
                for value, table in zip(measured, bounds):
                    self.assertAlmostEqual(value, table * scale, delta=1)

    def assert_box_centred_on_the_window(self):
        """Both boxes, opened from the euros row, centred on the window."""
        for typed, box in [("abc", "ErrorBox"), ("152449.0151", "PlainBox")]:
            with self.subTest(box=box):
                self.enter("Memo1", typed)
                self.assertEqual(self.open_box(), box)
                try:
                    frame = self.window_geometry()["frame"]
                    r = self.js("const r = document.getElementById(arguments[0])"
                                ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]",
                                box)
                    self.assertAlmostEqual(r[0] + r[2], frame[0] + frame[2], delta=2)
                    self.assertAlmostEqual(r[1] + r[3], frame[1] + frame[3], delta=2)
                finally:
                    self.browser.press("Escape")
                self.assertIsNone(self.open_box())

    # ---- the cases ----

    def test_a_layout_points(self):
        self.assertEqual(self.js("return document.title"), "Valcorin (Dastrelon)")
        # The window opens with the euros field focused: the browser gives
        # the focus as it first draws the page.
        self.browser.wait_for("return document.activeElement.id === 'Memo1'")
        for control, left, top, width, height in FIXED_CONTROLS:
            with self.subTest(control=control):
                self.assertEqual([round(v) for v in self.rect(control)], [left, top, width, height])
        # Labels size themselves to their text: their left edge (right edge
        # for the results, at 278) and top bind.
        for control, left, top in [("Label2", 157, 20), ("Label3", 157, 87), ("Label4", 139, 86),
                                   ("Label7", 286, 19)]:
            with self.subTest(control=control):
                r = self.rect(control)
                self.assertEqual((round(r[0]), round(r[1])), (left, top))
        for control, top in [("Label5", 19), ("Label6", 86)]:
            with self.subTest(control=control):
                r = self.rect(control)
                self.assertEqual((round(r[0] + r[2]), round(r[1])), (278, top))
        # The colours and the picture's light background.
        self.assertEqual(self.style("Form1", "background-color"), "rgb(0, 255, 255)")
        self.assertEqual(self.style("Memo1", "color"), "rgb(0, 0, 255)")
        self.assertEqual(self.js("return document.getElementById('Memo1').getAttribute('maxlength')"),
                         "11")

    def test_a_button_captions_on_one_line(self):
        # Each caption's text box is one line high: no word went to a second.
        for button in ("Button1", "Button2"):
            with self.subTest(button=button):
                lines = self.js(
                    "const b = document.getElementById(arguments[0]);"
                    "const range = document.createRange(); range.selectNodeContents(b);"
                    "const height = range.getBoundingClientRect().height;"
                    "const line = parseFloat(getComputedStyle(b).lineHeight) ||"
                    "  1.2 * parseFloat(getComputedStyle(b).fontSize);"
                    "return [height, line, range.getClientRects().length]", button)
                height, line, boxes = lines
                self.assertLess(height, 1.5 * line, f"{button}: {height} px for a {line} px line")
                self.assertEqual(self.text(button).count("\n"), 0)

    def test_a_narrow_screen_scales_the_window_to_its_width(self):
        try:
            self.viewport(300, 600)
            width = self.js("return document.documentElement.clientWidth")
            self.assertLessEqual(width, 300)
            scale = width / 415
            left, top, w, h = self.rect("Button2")
            self.assertAlmostEqual(left, 311 * scale, delta=1)
            self.assertAlmostEqual(left + w, 402 * scale, delta=1)
            self.assertAlmostEqual(top, 86 * scale, delta=1)
        finally:
            self.browser.set_viewport(*Browsers.VIEWPORT)

    def test_a_window_centred_on_a_desktop_screen(self):
        # viewport, scale: the largest whole number of device pixels (one
        # to the CSS pixel here) to the window's pixel that fits with a
        # margin, from 1 to 2
        cases = [
            ((1920, 1080), 2),
            ((1280, 800), 2),
            # wide enough for twice the size, too low for it
            ((1400, 370), 1),
            ((800, 600), 1),
        ]
        try:
            for (width, height), scale in cases:
                with self.subTest(viewport=(width, height)):
                    self.viewport(width, height)
                    g = self.window_geometry()
                    self.assertFalse(g["sideways"])
                    self.assertAlmostEqual(g["scale"], scale, delta=0.01)
                    left, top, right, bottom = g["frame"]
                    self.assertAlmostEqual(right - left, OUTER_SIZE[0] * scale, delta=1)
                    self.assertAlmostEqual(bottom - top, OUTER_SIZE[1] * scale, delta=1)
                    # Centred, margins equal within a pixel, and a margin there is.
                    self.assertAlmostEqual(left, g["width"] - right, delta=1)
                    self.assertAlmostEqual(top, g["height"] - bottom, delta=1)
                    self.assertGreaterEqual(min(left, top), 16)
                    self.assert_controls_at_scale(scale)
                    # The text is laid out at the scale, not a picture of it
                    # enlarged; the picture is drawn at its size times the scale.
                    self.assertEqual(self.style("Label5", "font-size"), f"{21 * scale:g}px")
                    self.assertEqual(self.js(
                        "const transformed = [];"
                        "for (let e = document.getElementById('Label5'); e; e = e.parentElement)"
                        "  if (getComputedStyle(e).transform !== 'none') transformed.push(e.tagName);"
                        "return transformed"), [])
                    self.assertEqual(self.style("Image1", "background-size").split()[0],
                                     f"{18 * scale:g}px")
            self.viewport(1920, 1080)
            self.assert_box_centred_on_the_window()
        finally:
            self.browser.set_viewport(*Browsers.VIEWPORT)

    def test_a_caption_bar_heads_the_window(self):
        self.assertEqual(self.js("return Array.from(document.querySelectorAll('h1'), h => h.textContent)"),
                         ["Valcorin (Dastrelon)"])
        # Across the window's top, just above the client area, in the frame.
        caption, form = self.js(
            "const box = (e) => { const r = e.getBoundingClientRect();"
            "                     return [r.left, r.top, r.right, r.bottom]; };"
            "const form = document.getElementById('Form1');"
            "const caption = document.querySelector('h1');"
            "return form.parentElement.contains(caption) ? [box(caption), box(form)] : null")
        self.assertAlmostEqual(caption[0], form[0], delta=1)
        self.assertAlmostEqual(caption[2], form[2], delta=1)
        self.assertAlmostEqual(caption[3], form[1], delta=1)
        scale = (form[2] - form[0]) / CLIENT_WIDTH
        self.assertAlmostEqual(caption[3] - caption[1], 19 * scale, delta=1)
        with self.subTest("the client area is named by the caption"):
            try:
                self.assertEqual(self.browser.accessible_name("#Form1"), "Valcorin (Dastrelon)")
            except Unsupported as reason:
                self.skipTest(str(reason))

    def test_a_phone_fills_the_width_without_sideways_scrolling(self):
        try:
            with self.subTest("upright"):
                # The client area fills the width under the caption bar.
                self.viewport(390, 844)
                g = self.window_geometry()
                self.assertFalse(g["sideways"])
                self.assertAlmostEqual(g["scale"], g["width"] / CLIENT_WIDTH, delta=0.01)
                self.assertAlmostEqual(g["frame"][0], 0, delta=1)
                self.assertAlmostEqual(g["frame"][2], g["width"], delta=1)
                self.assert_controls_at_scale(g["scale"])
                self.assert_box_centred_on_the_window()
            with self.subTest("sideways"):
                # The framed window, whole within the width.
                self.viewport(844, 390)
                g = self.window_geometry()
                self.assertFalse(g["sideways"])
                self.assertGreaterEqual(g["scale"], 1)
                self.assertGreaterEqual(g["frame"][0], 0)
                self.assertLessEqual(g["frame"][2], g["width"])
                self.assert_controls_at_scale(g["scale"])
        finally:
            self.browser.set_viewport(*Browsers.VIEWPORT)

    def test_b_conversions_and_rewritten_entries(self):
        cases = [
            ("Memo1", "100", "Label5", "655.96", "100.00", "655,96 francs"),
            ("Memo1", " 1 000 ", "Label5", "6,559.57", "1,000.00", "6559,57 francs"),
            ("Memo1", "1", "Label5", "6.56", "1.00", "6,56 francs"),
            ("Memo2", "6.55957", "Label6", "1.00", "6.56", "1,00 euro"),
            ("Memo2", "1000", "Label6", "152.45", "1,000.00", "152,45 euros"),
            ("Memo2", "-100", "Label6", "-15.24", "-100.00", "-15,24 euros"),
        ]
        for memo, typed, label, result, rewritten, spoken in cases:
            with self.subTest(memo=memo, typed=typed):
                self.enter(memo, typed)
                self.assertEqual(self.text(label), result)
                self.assertEqual(self.value(memo), rewritten)
                self.assertEqual(self.focused_id(), memo)
                self.assertIsNone(self.open_box())
                self.assert_spoken(spoken)
        # A wider result keeps its right edge.
        r = self.rect("Label5")
        self.assertEqual(round(r[0] + r[2]), 278)

    def test_b_module_without_native_base64_decoding(self):
        # Browsers that cannot decode base64 into bytes natively.
        self.open_page(before="delete Uint8Array.fromBase64;")
        self.enter("Memo1", "100")
        self.assertEqual(self.text("Label5"), "655.96")

    def test_c_error_box(self):
        # field, typed, the box's text, the field afterwards
        cases = [
            ("Memo2", "abc", "'abc' n'est pas une valeur en virgule flottante correcte.", "abc"),
            ("Memo1", "12,,3", "'12,,3' n'est pas une valeur en virgule flottante correcte.",
             "12,,3"),
            ("Memo1", "   ", "'' n'est pas une valeur en virgule flottante correcte.", ""),
            # an exponent of four digits is not read: the text is refused
            ("Memo2", "1e5000", "'1e5000' n'est pas une valeur en virgule flottante correcte.",
             "1e5000"),
            # read, below the limit of riches, but the francs overflow
            ("Memo1", "-1.82E4931", "D\u00e9bordement en virgule flottante.", "-1.82E4931"),
        ]
        for memo, typed, text, left in cases:
            with self.subTest(typed=typed):
                # A result first: an unreadable amount leaves it as it was.
                self.enter(memo, "1")
                label = "Label5" if memo == "Memo1" else "Label6"
                before = self.text(label)
                self.enter(memo, typed)
                self.assertEqual(self.open_box(), "ErrorBox")
                self.assertEqual(self.box_text("ErrorBox"), text)
                self.assertEqual(self.js(
                    "return document.getElementById('ErrorBox').getAttribute('role')"), "alertdialog")
                self.assertEqual(self.text("ErrorBoxCaption"), "Valcorin")
                self.browser.press("Enter")
                self.assertIsNone(self.open_box())
                self.assertEqual(self.focused_id(), memo)
                self.assertEqual(self.value(memo), left)
                self.assertEqual(self.text(label), before)
                self.assertEqual(self.browser.errors(), [])

    def test_d_refusal_box(self):
        for close in ("Escape", "Space", "click"):
            with self.subTest(close=close):
                self.enter("Memo1", "152449.0151")
                self.assertEqual(self.open_box(), "PlainBox")
                self.assertEqual(self.box_text("PlainBox"), "Houla ! Tu es trop riche pour moi !")
                self.assertEqual(self.text("PlainBoxCaption"), "Valcorin")
                if close == "click":
                    self.browser.click("#PlainBox .box-ok")
                else:
                    self.browser.press(close)
                self.assertIsNone(self.open_box())
                self.assertEqual(self.focused_id(), "Memo1")
                self.assertEqual(self.text("Label5"), "?")
                self.assertEqual(self.value("Memo1"), "152,449.02")
                # Wholly selected, the caret at the end.
                selected = self.js("const e = document.getElementById('Memo1');"
                                    "return [e.selectionStart, e.selectionEnd, e.value.length,"
                                    "        e.selectionDirection]")
                self.assertEqual(selected, [0, 10, 10, "forward"])
                # The box has said why: no result is spoken.
                time.sleep(ANNOUNCE_WAIT_SECONDS / 4)
                self.assertEqual(self.js(
                    "return document.getElementById('Announcement').textContent"), "")
        # The same refusal from the francs row's button leaves the focus there.
        self.set_entry("Memo2", "6559569.935")
        self.browser.click("#Button2")
        self.assertEqual(self.box_text("PlainBox"), "Houla ! Tu es trop riche pour moi !")
        self.browser.press("Enter")
        self.assertEqual(self.focused_id(), "Button2")

    def test_e_keys(self):
        self.set_entry("Memo1", "")
        for expected in ["Memo2", "Button1", "Button2", "Memo1"]:
            self.browser.press("Tab")
            self.assertEqual(self.focused_id(), expected)
        self.browser.press("Tab", ("Shift",))
        self.assertEqual(self.focused_id(), "Button2")
        self.browser.press("ArrowRight")
        self.assertEqual(self.focused_id(), "Memo1")
        self.browser.press("ArrowLeft")
        self.assertEqual(self.focused_id(), "Memo1", "an arrow belongs to an entry field")
        # Enter on a button presses it; Shift+Enter there does nothing.
        self.set_entry("Memo2", "65.5957")
        self.browser.click("#Button2")
        self.assertEqual(self.text("Label6"), "10.00")
        self.set_entry("Memo2", "13.1191")
        self.js("document.getElementById('Button2').focus()")
        self.browser.press("Enter", ("Shift",))
        self.assertEqual(self.text("Label6"), "10.00")
        self.browser.press("Enter")
        self.assertEqual(self.text("Label6"), "2.00")
        # 11 characters at most are typed.
        self.set_entry("Memo1", "")
        self.browser.type("123456789012345")
        self.assertEqual(self.value("Memo1"), "12345678901")
        # The rewritten entry has the caret at its end, wherever it stood.
        self.set_entry("Memo1", "100")
        self.js("document.getElementById('Memo1').setSelectionRange(0, 0)")
        self.browser.press("Enter")
        self.assertEqual(self.value("Memo1"), "100.00")
        self.assertEqual(self.selection("Memo1"), [6, 6])
        # Enter with Shift converts too; Ctrl+Enter converts, then breaks the line.
        self.enter("Memo1", "100", ("Shift",))
        self.assertEqual(self.value("Memo1"), "100.00")
        self.enter("Memo1", "100", ("Control",))
        self.assertEqual(self.text("Label5"), "655.96")
        self.assertEqual(self.value("Memo1"), "100.00\n")
        self.assertEqual(self.focused_id(), "Memo1")
        self.browser.press("Enter")
        self.assertEqual(self.open_box(), "ErrorBox")
        self.assertEqual(self.box_text("ErrorBox"),
                         "'100.00\r\n' n'est pas une valeur en virgule flottante correcte.")
        self.browser.press("Escape")

    def test_e_phone_keyboard(self):
        for memo in ("Memo1", "Memo2"):
            with self.subTest(memo=memo):
                self.assertEqual(self.js(
                    "const e = document.getElementById(arguments[0]);"
                    "return [e.getAttribute('inputmode'), e.getAttribute('enterkeyhint')]",
                    memo), ["decimal", "go"])
        # A soft keyboard's Enter given as a line break typed into the field,
        # as its events come: the kind of input, its data, whether the page
        # may refuse it (not while the keyboard composes a word). The script
        # plays the browser: the break goes in unless it was refused.
        breaks = [
            ("insertLineBreak", None, True),
            ("insertParagraph", None, True),
            ("insertText", "\n", True),
            ("insertLineBreak", None, False),
            ("insertCompositionText", "\n", False),
        ]
        typed = "const e = document.getElementById(arguments[0]);" \
                "const init = {inputType: arguments[1], data: arguments[2], bubbles: true};" \
                "if (e.dispatchEvent(new InputEvent('beforeinput'," \
                "                                  {...init, cancelable: arguments[3]}))) {" \
                "  e.setRangeText('\\n', e.selectionStart, e.selectionEnd, 'end');" \
                "  e.dispatchEvent(new InputEvent('input', init));" \
                "}"
        # The same break as the engine's own editing types it.
        inserted = "document.execCommand('insertText', false, '\\n')"
        rows = [("Memo1", "100", "Label5", "655.96", "100.00"),
                ("Memo2", "1000", "Label6", "152.45", "1,000.00")]
        for memo, amount, label, result, rewritten in rows:
            for kind, data, refusable in breaks + [("execCommand", None, None)]:
                with self.subTest(memo=memo, kind=kind, refusable=refusable):
                    self.js("document.getElementById(arguments[0]).textContent = ''", label)
                    self.set_entry(memo, amount)
                    if refusable is None:
                        self.js(inserted)
                    else:
                        self.js(typed, memo, kind, data, refusable)
                    self.browser.wait_for("return document.getElementById(arguments[0])"
                                          ".textContent !== ''", label)
                    self.assertEqual(self.text(label), result)
                    self.assertEqual(self.value(memo), rewritten)
                    self.assertEqual(self.focused_id(), memo)
                    self.assertIsNone(self.open_box())
        # An unreadable amount: the error box, the field as typed, no break.
        self.set_entry("Memo2", "abc")
        self.js(typed, "Memo2", "insertLineBreak", None, True)
        self.assertEqual(self.open_box(), "ErrorBox")
        self.browser.press("Escape")
        self.assertEqual(self.value("Memo2"), "abc")

    def test_f_double_click_clears_the_row(self):
        self.enter("Memo1", "100")
        self.enter("Memo2", "100")
        # The last result is spoken a moment later; the clearing comes after.
        self.assert_spoken("15,24 euros")
        self.browser.double_click("#Memo1")
        self.assertEqual(self.value("Memo1"), "")
        self.assertEqual(self.text("Label5"), "?")
        self.assertEqual(self.text("Label6"), "15.24")
        self.assertEqual(self.focused_id(), "Memo1")
        self.assert_spoken("R\u00e9sultat effac\u00e9")
        r = self.rect("Label5")
        self.assertEqual((round(r[0] + r[2]), round(r[1])), (278, 19))

    def test_f_double_tap_clears_the_row(self):
        self.enter("Memo2", "100")
        try:
            self.browser.tap("#Memo2", count=2)
        except Unsupported as reason:
            self.skipTest(str(reason))
        self.assertEqual(self.value("Memo2"), "")
        self.assertEqual(self.text("Label6"), "?")

    def test_g_names(self):
        names = {
            "Memo1": "Euros", "Memo2": "Francs",
            "Button1": "Euros, francs", "Button2": "Francs, euros",
            "Label5": "R\u00e9sultat en francs", "Label6": "R\u00e9sultat en euros",
            "Image1": "euros", "Image2": "euros", "Label4": "francs", "Label7": "francs",
        }
        for control, name in names.items():
            with self.subTest(control=control):
                try:
                    self.assertEqual(self.browser.accessible_name("#" + control), name)
                except Unsupported as reason:
                    self.skipTest(str(reason))
        self.assertEqual(self.js("return document.getElementById('Memo1-description').textContent"),
                         "Montant en euros \u00e0 convertir en francs, puis Entr\u00e9e")
        self.assertEqual(self.js(
            "const b = document.getElementById('Button2');"
            "return document.getElementById(b.getAttribute('aria-describedby')).textContent"),
            "Convertir les francs en euros")
        self.assertEqual(self.js(
            "return document.getElementById('Announcement').getAttribute('aria-live')"), "assertive")

    def test_h_help_and_context_menu(self):
        # Right-click on a button: the menu with its one item and shortcut.
        shown = "return getComputedStyle(document.getElementById('PopupMenu1')).display !== 'none'"
        self.browser.right_click("#Button1")
        self.assertTrue(self.js(shown))
        self.assertEqual(self.text("Aide1").split(), ["Aide", "F1"])
        self.browser.press("Escape")
        self.assertFalse(self.js(shown))
        # F1 opens the help text from any control; Shift+F1 does nothing, nor
        # does the browser's own help come for it.
        tabs = self.browser.tab_count()
        self.js("document.getElementById('Memo2').focus()")
        self.browser.press("F1", ("Shift",))
        self.assertEqual(self.browser.tab_count(), tabs)
        for modifier in ("Shift", "Control", "Alt"):
            self.assertFalse(self.key_down("F1", (modifier,)), f"{modifier}+F1 went on")
        self.assertEqual(self.browser.tab_count(), tabs)
        self.open_help()
        try:
            self.assert_help_reads_right()
        finally:
            self.browser.close_tab()

    def test_h_keyboard_context_menu(self):
        # The keyboard's request on a button goes on to the browser, whose
        # "contextmenu" follows (played here, as engines differ in sending
        # it for a key the driver presses): the menu opens at the client
        # area's top left. With Ctrl or Alt besides Shift, F10 is no request:
        # the page stops it, so that no browser asks for a menu.
        shown = "return getComputedStyle(document.getElementById('PopupMenu1')).display !== 'none'"
        place = "const m = document.getElementById('PopupMenu1'); return [m.style.left, m.style.top]"
        cases = [("F10", ("Shift",), True), ("ContextMenu", (), True),
                 ("F10", ("Control", "Shift"), False), ("F10", ("Alt", "Shift"), False)]
        for key, modifiers, request in cases:
            with self.subTest(key=key, modifiers=modifiers):
                self.js("document.getElementById('Button1').focus()")
                self.assertEqual(self.key_down(key, modifiers), request)
                if request:
                    self.js("document.activeElement.dispatchEvent(new MouseEvent('contextmenu',"
                            " {bubbles: true, cancelable: true}))")
                    self.assertTrue(self.js(shown))
                    self.assertEqual(self.js(place), ["0px", "0px"])
                    self.browser.press("Escape")
                self.assertFalse(self.js(shown))
                self.assertEqual(self.focused_id(), "Button1")

    def open_help(self):
        """F1 from the focused control; commands go to the help's new tab."""
        tabs = self.browser.tab_count()
        self.browser.press("F1")
        deadline = time.monotonic() + WAIT_SECONDS
        while self.browser.tab_count() == tabs and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.browser.tab_count(), tabs + 1)
        self.browser.switch_tab(tabs)

    def assert_help_reads_right(self):
        """The help tab shows the text as written, from a host that sends
        it with no charset."""
        self.browser.wait_for("return location.href.endsWith('/Valcorin.txt') &&"
                              " document.readyState === 'complete'")
        self.assertEqual(self.js("return document.characterSet"), "UTF-8")
        text = self.js("return document.body.textContent")
        self.assertIn("fran\u00e7ais", text)
        self.assertTrue(text.startswith("VALCORIN"), "the byte-order mark is not shown")

    def test_i_offline_and_only_this_origin(self):
        self.browser.wait_for("return navigator.serviceWorker.ready.then(() => true)")
        self.browser.reload()  # the page under the service worker's control
        self.browser.wait_for("return navigator.serviceWorker.controller !== null")
        # Firefox fetches a page's icon after its load event, through the
        # worker; a navigation in the next few milliseconds cancels that
        # fetch, and Firefox reports the cancelled answer as an error of the
        # worker ("intercepted the request and encountered an unexpected
        # error"), though the worker answered it. A person does not reload
        # that fast: the icon's fetch is left to end first.
        Browsers.time.sleep(ICON_SETTLE_SECONDS)
        Browsers.stop(self.server)
        self.browser.reload()
        self.browser.wait_for("return document.documentElement.dataset.ready === 'true'")
        self.enter("Memo1", "100")
        self.assertEqual(self.text("Label5"), "655.96")
        # Every file of the site, whoever asks for it (the favicon is asked
        # for by the help's tab, through the worker in some engines), comes
        # whole from the worker's cache.
        files = site_files()
        self.assertIn("favicon.ico", files)
        answers = self.js(
            "return Promise.all(arguments[0].map((name) => fetch(name).then("
            "  (r) => r.arrayBuffer().then((body) => [name, r.status, body.byteLength]),"
            "  (error) => [name, String(error), 0])))", files)
        self.assertEqual(answers, [[name, 200, (Path(SITE) / name).stat().st_size] for name in files])
        # The help too, read right.
        self.open_help()
        try:
            self.assert_help_reads_right()
        finally:
            self.browser.close_tab()
        # Every request that could leave the machine.
        network = [url for url in self.browser.requested()
                   if url.split(":")[0] in ("http", "https", "ws", "wss")]
        self.assertTrue(network)
        others = [url for url in network if not url.startswith(self.address)]
        self.assertEqual(others, [])


class GermanPageTest(PageTest):
    """The thousands separator from the browser's language; the decimal
    separator stays "." from the first activation on."""
    languages = "de-DE,de"

    def test_thousands_separator_from_the_language(self):
        for memo, typed, label, result, rewritten in [
                ("Memo1", "1000", "Label5", "6.559.57", "1.000.00"),
                ("Memo2", "1 000", "Label6", "152.45", "1.000.00")]:
            with self.subTest(memo=memo):
                self.enter(memo, typed)
                self.assertEqual(self.text(label), result)
                self.assertEqual(self.value(memo), rewritten)
        # The separators are read when the page is idle; a conversion that
        # comes first reads them itself.
        self.open_page(before="window.requestIdleCallback = () => 0;")
        self.enter("Memo1", "1000")
        self.assertEqual(self.text("Label5"), "6.559.57")


def load_tests(loader, tests, pattern):
    """The German page runs its own case only, not the whole page again."""
    suite = unittest.TestSuite()
    suite.addTests(loader.loadTestsFromTestCase(PageTest))
    suite.addTest(GermanPageTest("test_thousands_separator_from_the_language"))
    return suite


if __name__ == "__main__":
    if ENGINE not in Browsers.ENGINES:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=2)

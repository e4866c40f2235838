// The page's edge: it turns the browser's events into the window's
// handlers, which run in the WebAssembly module (PageBinding.cpp) on the
// same core and the same rules as the desktop windows, and shows what they
// leave: the rows, the boxes, the spoken results, the context menu.
"use strict";

(function () {
  const byId = (id) => document.getElementById(id);
  const root = document.documentElement;
  const windowFrame = byId("Window");
  const form = byId("Form1");
  // The rows by the number the module takes for them, from the row table
  // (page-constants.js).
  const rows = ValcorinConstants.Rows.map((row) => ({
    entry: byId(row.entry), result: byId(row.result), button: byId(row.button),
  }));
  const buttons = rows.map((row) => row.button);
  const tabOrder = Array.from(document.querySelectorAll("[data-tab-order]"))
    .sort((a, b) => a.dataset.tabOrder - b.dataset.tabOrder);
  const menu = byId("PopupMenu1");
  const menuItem = byId("Aide1");
  const announcement = byId("Announcement");

  // The numbers the module takes and gives, by name: written with the page
  // from the program's own enums and key codes (page-constants.js).
  const { KeyStep, DialogKeyAction, FocusedControl, BoxKind, KeyCodes } = ValcorinConstants;
  // Two taps on an entry field within this time are a double tap.
  const DoubleTapMilliseconds = 400;
  // The window is drawn at most twice its size, however large the screen.
  const MaxWindowScale = 2;
  // A screen reader speaks a live region's text when it changes; clearing
  // it first lets the same result be spoken twice.
  const AnnounceDelayMilliseconds = 50;

  let keyboardMenuRequest = false;
  let focusBeforeMenu = null;
  let lastTap = { entry: null, time: 0 };
  let touchClearedAt = 0;

  function bindCore(module) {
    const call = (name, result, args) => module.cwrap(name, result, args);
    return {
      start: call("ValcorinStart", null, []),
      activate: call("ValcorinFormActivate", null, []),
      convert: call("ValcorinConvert", "number", ["number", "string"]),
      clearRow: call("ValcorinClearRow", null, ["number"]),
      entryText: call("ValcorinEntryText", "string", ["number"]),
      resultCaption: call("ValcorinResultCaption", "string", ["number"]),
      entryRewritten: call("ValcorinEntryRewritten", "number", ["number"]),
      entrySelected: call("ValcorinEntrySelected", "number", ["number"]),
      boxText: call("ValcorinBoxText", "string", []),
      announcement: call("ValcorinAnnouncement", "string", []),
      routeKey: call("ValcorinRouteKey", "number", ["number", "number", "number", "number", "number"]),
      routedMenuItem: call("ValcorinRoutedMenuItem", "string", []),
      routedDialogKey: call("ValcorinRoutedDialogKey", "number", []),
      nextInTabOrder: call("ValcorinNextInTabOrder", "number", ["number", "number"]),
      helpFileName: call("ValcorinHelpFileName", "string", []),
      boxClosed: call("ValcorinBoxClosed", null, []),
    };
  }

  // The module's loader, in the page's head, has compiled and started the
  // module (`Module`) before this script runs.
  const core = bindCore(Module);

  // ---- The window's start: the separators, the first activation ----

  // The window's start, as on the desktop: the separators from the
  // browser's language, then the first activation, which has the euros
  // field focused. Reading the language's number format is the browser's
  // first use of its locale data and takes tens of milliseconds, so it is
  // done once the page is shown and idle, or before the first conversion if
  // that comes sooner.
  let started = false;
  function startWindow() {
    if (started) return;
    started = true;
    core.start();
    core.activate();
  }

  function startWhenIdle() {
    const whenIdle = window.requestIdleCallback ? (work) => requestIdleCallback(work)
                                                : (work) => setTimeout(work, 0);
    whenIdle(startWindow);
  }

  // ---- The spoken results ----

  // A conversion that announces nothing (an empty entry, a refused or an
  // unreadable amount) empties the live region too: a box's closing shows
  // the page's regions again, and a screen reader would speak an old result
  // anew. An announcement still on its way from an earlier conversion is
  // dropped: only the latest result is spoken.
  let pendingAnnouncement = 0;
  function announce() {
    const text = core.announcement();
    clearTimeout(pendingAnnouncement);
    announcement.textContent = "";
    if (text === "") return;
    pendingAnnouncement = setTimeout(() => { announcement.textContent = text; },
                                     AnnounceDelayMilliseconds);
  }

  // ---- The rows and their conversions ----

  // A rewritten entry has the caret at its end, as on the desktop, set here
  // rather than left to how an engine places it when a value is set; a
  // selected one is selected whole, the caret at its end. Selected without
  // the focus: the selection shows once the field has it.
  function showRow(index) {
    const row = rows[index];
    const entry = core.entryText(index).replace(/\r\n?/g, "\n");
    if (entry !== row.entry.value) row.entry.value = entry;
    row.result.textContent = core.resultCaption(index);
    const end = row.entry.value.length;
    if (core.entrySelected(index)) row.entry.setSelectionRange(0, end, "forward");
    else if (core.entryRewritten(index)) row.entry.setSelectionRange(end, end);
  }

  function convert(index) {
    startWindow();
    const box = core.convert(index, rows[index].entry.value);
    showRow(index);
    announce();
    if (box === BoxKind.Plain) {
      // The refusal's conversion finishes once its box has closed.
      showBox(byId("PlainBox"), core.boxText(), () => showRow(index));
    } else if (box === BoxKind.Error) {
      showBox(byId("ErrorBox"), core.boxText());
    }
  }

  function clearRow(index) {
    core.clearRow(index);
    showRow(index);
    announce();
  }

  // ---- The boxes ----

  // The focus goes back where it was, an entry field's selection with it,
  // as the box closes: at once, not on the dialog's "close" event, which
  // comes later and would take the focus back from wherever the user has
  // moved it meanwhile.
  let giveFocusBack = () => {};

  // `afterClose` runs once the focus is back.
  function showBox(box, text, afterClose = () => {}) {
    const focused = document.activeElement;
    const isEntry = rows.some((row) => row.entry === focused);
    const selection = isEntry ? [focused.selectionStart, focused.selectionEnd] : null;
    box.querySelector(".box-text").textContent = text;
    giveFocusBack = () => {
      if (focused && focused !== document.body) {
        focused.focus();
        if (selection) focused.setSelectionRange(selection[0], selection[1]);
      }
      afterClose();
    };
    box.showModal();
    placeBox(box);
    box.querySelector(".box-ok").focus();
  }

  // A box opens centred on the window, as a window's own message box does,
  // and within the screen.
  function placeBox(box) {
    const frame = windowFrame.getBoundingClientRect();
    const size = box.getBoundingClientRect();
    const centred = (start, length, boxLength, screen) =>
      Math.max(0, Math.min(start + (length - boxLength) / 2, screen - boxLength));
    const left = centred(frame.left, frame.width, size.width, root.clientWidth);
    const top = centred(frame.top, frame.height, size.height, root.clientHeight);
    box.style.left = `${Math.round(left)}px`;
    box.style.top = `${Math.round(top)}px`;
    box.style.right = box.style.bottom = "auto";
  }

  function closeBox(box) {
    box.close();
    core.boxClosed();
    giveFocusBack();
  }

  function openBox() { return document.querySelector("dialog.box[open]"); }

  function listenToBoxes() {
    for (const box of document.querySelectorAll("dialog.box")) {
      box.querySelector(".box-ok").addEventListener("click", () => closeBox(box));
      // Esc cancels the dialog: it closes as OK closes it.
      box.addEventListener("cancel", (event) => {
        event.preventDefault();
        closeBox(box);
      });
    }
  }

  // ---- Help ----

  function aide1Click() {
    window.open(core.helpFileName(), "_blank", "noopener");
  }

  // ---- The context menu ----

  function openMenu(x, y) {
    focusBeforeMenu = document.activeElement;
    menu.style.left = x + "px";
    menu.style.top = y + "px";
    menu.hidden = false;
    menuItem.focus();
  }

  function closeMenu() {
    if (menu.hidden) return;
    menu.hidden = true;
    if (focusBeforeMenu && focusBeforeMenu !== document.body) focusBeforeMenu.focus();
  }

  function chooseMenuItem() {
    closeMenu();
    aide1Click();
  }

  // The open menu takes every key.
  function onMenuKey(event) {
    event.preventDefault();
    if (event.key === "Escape" || event.key === "Tab") closeMenu();
    else if (event.key === "Enter" || event.key === " " || event.key.toLowerCase() === "a") chooseMenuItem();
  }

  function onPointerDown(event) {
    keyboardMenuRequest = false;
    if (!menu.hidden && !menu.contains(event.target)) closeMenu();
  }

  function onContextMenu(event) {
    const fromKeyboard = keyboardMenuRequest;
    keyboardMenuRequest = false;
    // An entry field answers with its own editing menu.
    if (event.target.classList && event.target.classList.contains("entry")) return;
    if (fromKeyboard && document.activeElement.classList.contains("entry")) return;
    event.preventDefault();
    if (openBox()) return;
    if (fromKeyboard) {
      openMenu(0, 0);
    } else {
      const bounds = form.getBoundingClientRect();
      openMenu(event.clientX - bounds.left, event.clientY - bounds.top);
    }
  }

  // A click on a label, a picture, the background or the caption leaves
  // the focus where it was, as on the desktop, where only the fields and
  // the buttons take it (and the open menu, its item).
  function keepFocusOnClick(event) {
    if (!event.target.closest("textarea, button, .menu")) event.preventDefault();
  }

  function listenForMenu() {
    menuItem.addEventListener("click", chooseMenuItem);
    document.addEventListener("pointerdown", onPointerDown);
    document.addEventListener("contextmenu", onContextMenu);
  }

  // ---- Key routing ----

  function focusedKind(control) {
    if (control === null) return FocusedControl.None;
    return control.tagName === "BUTTON" ? FocusedControl.Button : FocusedControl.EntryField;
  }

  function moveFocus(from, forward) {
    const next = core.nextInTabOrder(tabOrder.indexOf(from), forward ? 1 : 0);
    if (next >= 0) tabOrder[next].focus();
  }

  // The navigation rule's answer, carried out.
  function runDialogKey(action, control) {
    if (action === DialogKeyAction.FocusNext || action === DialogKeyAction.FocusPrevious) {
      moveFocus(control, action === DialogKeyAction.FocusNext);
    } else if (action === DialogKeyAction.PressButton) {
      control.click();
    }
  }

  // What a menu item runs when its shortcut chooses it, by the item's id.
  const menuCommands = { Aide1: aide1Click };

  // The window's key routing (the module's) for the key, carried out. A key
  // the routing takes no interest in has no key code here and comes as 0.
  function routeKey(event, control) {
    const keyCode = KeyCodes[event.key] ?? 0;
    const step = core.routeKey(keyCode, event.shiftKey, event.ctrlKey, event.altKey,
                               focusedKind(control));
    if (step === KeyStep.MenuItem) {
      event.preventDefault();
      menuCommands[core.routedMenuItem()]();
    } else if (step === KeyStep.DialogKey) {
      event.preventDefault();
      runDialogKey(core.routedDialogKey(), control);
    } else if (step === KeyStep.Swallowed) {
      event.preventDefault();
    } else {
      // On to the control; after a context-menu request the browser's
      // "contextmenu" event follows, and opens the menu as asked from the
      // keyboard. The browser's own help is not the window's: F1 with a
      // modifier, which the routing leaves to the control, does nothing.
      if (step === KeyStep.ContextMenuRequest) keyboardMenuRequest = true;
      if (keyCode === KeyCodes.F1) event.preventDefault();
      onEntryKey(event, control);
    }
  }

  // The entry field's own key handler: Enter converts whatever is held;
  // Ctrl+Enter then breaks the line.
  function onEntryKey(event, control) {
    if (event.key !== "Enter" || control === null) return;
    if (focusedKind(control) !== FocusedControl.EntryField) return;
    event.preventDefault();
    convert(rows.findIndex((row) => row.entry === control));
    if (event.ctrlKey && !openBox()) control.setRangeText("\n", control.selectionStart, control.selectionEnd, "end");
  }

  // A key goes to the first that takes it: an open box, the open menu, then
  // the window's key routing.
  function onKeyDown(event) {
    if (openBox()) return;  // the box takes its own keys
    if (!menu.hidden) {
      onMenuKey(event);
      return;
    }
    const control = tabOrder.includes(document.activeElement) ? document.activeElement : null;
    routeKey(event, control);
  }

  // ---- Line breaks typed into a field ----

  // A phone's keyboard may give its Enter as a line break typed into the
  // field rather than as a key press: that converts as Enter does, and the
  // field keeps no line break. Ctrl+Enter's line break is the page's own
  // writing, not typed, and stays.
  const LineBreakInputs = ["insertLineBreak", "insertParagraph"];
  const TextInputs = ["insertText", "insertCompositionText"];
  const isLineBreak = (text) => /^(\r\n|\r|\n)$/.test(text);

  function isTypedLineBreak(event) {
    return LineBreakInputs.includes(event.inputType) ||
           (TextInputs.includes(event.inputType) && isLineBreak(event.data || ""));
  }

  // Once in the field: some engines give no data with typed text.
  function typedLineBreakIsIn(event, entry) {
    if (event.data === null && TextInputs.includes(event.inputType))
      return entry.value[entry.selectionStart - 1] === "\n";
    return isTypedLineBreak(event);
  }

  function listenForLineBreaks(row, index) {
    let unrefusedBreak = 0;
    row.entry.addEventListener("beforeinput", (event) => {
      if (!isTypedLineBreak(event)) return;
      if (event.cancelable) {
        event.preventDefault();
        convert(index);
        return;
      }
      // A keyboard composing a word may not let the break be refused: it is
      // taken out once in (below), or the row converts as it is if it never
      // comes in.
      unrefusedBreak = setTimeout(() => convert(index), 0);
    });
    row.entry.addEventListener("input", (event) => {
      const entry = row.entry;
      if (!typedLineBreakIsIn(event, entry)) return;
      clearTimeout(unrefusedBreak);
      const end = entry.selectionStart;
      if (end > 0 && entry.value[end - 1] === "\n") entry.setRangeText("", end - 1, end, "end");
      convert(index);
    });
  }

  // ---- Mouse and touch ----

  // A double-click, or a double tap, on an entry field clears its row.
  function listenForDoubleTaps(row, index) {
    row.entry.addEventListener("dblclick", () => {
      if (performance.now() - touchClearedAt > DoubleTapMilliseconds) clearRow(index);
    });
    row.entry.addEventListener("pointerup", (event) => {
      if (event.pointerType !== "touch") return;
      const now = performance.now();
      if (lastTap.entry === row.entry && now - lastTap.time < DoubleTapMilliseconds) {
        lastTap = { entry: null, time: 0 };
        touchClearedAt = now;
        clearRow(index);
      } else {
        lastTap = { entry: row.entry, time: now };
      }
    });
  }

  // ---- The window's scale ----

  // On a screen with room for the window and its margins, the window is
  // drawn as large as fits within the margins, from its own size up to
  // twice it, and at a whole number of device pixels to each of its pixels
  // where the screen allows, so that every line and picture pixel stays
  // sharp. On a narrower screen, a phone's, the client area fills the width.
  function chooseWindowScale() {
    const style = getComputedStyle(root);
    const size = (name) => parseFloat(style.getPropertyValue(name));
    const [outerWidth, outerHeight] = [size("--outer-width"), size("--outer-height")];
    const margin = size("--desktop-margin");
    const width = root.clientWidth;
    if (width < outerWidth + 2 * margin) return { fit: "width", scale: width / size("--client-width") };
    const fits = Math.min((width - 2 * margin) / outerWidth,
                          (root.clientHeight - 2 * margin) / outerHeight, MaxWindowScale);
    const ratio = window.devicePixelRatio || 1;
    return { fit: "window", scale: Math.max(1, Math.floor(fits * ratio) / ratio) };
  }

  function fitWindow() {
    // The new scale may take away a scroll bar the old one needed, and
    // with it change the width: chosen again once for that width.
    for (let tries = 0; tries < 2; ++tries) {
      const width = root.clientWidth;
      const { fit, scale } = chooseWindowScale();
      root.dataset.fit = fit;
      root.style.setProperty("--window-scale", String(scale));
      if (root.clientWidth === width) break;
    }
    const box = openBox();
    if (box) placeBox(box);
  }

  function keepWindowFitted() {
    window.addEventListener("resize", fitWindow);
    // Measured as the page is first drawn, not while it loads, which would
    // make the browser lay it out early and wait for that.
    requestAnimationFrame(fitWindow);
  }

  // ---- The page's start ----

  listenToBoxes();
  listenForMenu();
  windowFrame.addEventListener("mousedown", keepFocusOnClick);
  document.addEventListener("keydown", onKeyDown, true);
  rows.forEach(listenForLineBreaks);
  buttons.forEach((button, index) => button.addEventListener("click", () => convert(index)));
  rows.forEach(listenForDoubleTaps);
  keepWindowFitted();
  startWhenIdle();
  root.dataset.ready = "true";
  // The moment the page can first convert, for measuring it.
  performance.mark("valcorin-ready");
  // Kept for the next visits, once this one converts.
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
})();

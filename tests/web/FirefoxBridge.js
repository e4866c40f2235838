// Drives Firefox ESR through its own WebDriver BiDi agent with puppeteer-core,
// for Browsers.py: one command a line on stdin, one answer a line on stdout,
// both JSON.
//
//   {"command": "open", "args": ["http://127.0.0.1:8000/", null]}
//   -> {"value": null}            or   {"error": "what went wrong"}
//
// The first command is "start" with the profile folder and the languages;
// the others are Browsers.py's methods with the same arguments.
"use strict";

const readline = require("node:readline");
const puppeteer = require("puppeteer-core");

let browser = null;
let first = null; // the first tab: close_tab comes back to it
let page = null; // the tab that the commands go to
const requests = [];
const errors = [];

// Every tab's requests and uncaught errors, from its opening on.
function watch(tab) {
  tab.on("request", (request) => requests.push(request.url()));
  tab.on("pageerror", (error) => errors.push(String(error.message)));
}

async function tabs() {
  const open = await browser.pages();
  return [first, ...open.filter((tab) => tab !== first)];
}

// The scripts come as function bodies using `arguments`, as WebDriver runs
// them; made into a function here, outside the page, whose rules on
// evaluating text do not apply to its driver.
function asFunction(script) {
  return new Function(script); // eslint-disable-line no-new-func
}

// What the page can see of an element's name, checked against the name that
// Firefox's own accessibility tree gives: the agent finds elements by their
// computed name but does not tell an element's name.
async function accessibleName(selector) {
  const element = await page.$(selector);
  const candidate = await element.evaluate((e) => {
    const text = (ids) => ids.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? "").join(" ");
    const label = e.getAttribute("aria-labelledby") ? text(e.getAttribute("aria-labelledby"))
      : e.getAttribute("aria-label") ?? (e.labels?.length ? e.labels[0].textContent
        : e.getAttribute("alt") ?? e.getAttribute("title") ?? e.textContent);
    return label.replace(/\s+/g, " ").trim();
  });
  const matches = await page.$$(`::-p-aria([name=${JSON.stringify(candidate)}])`);
  for (const match of matches) {
    if (await match.evaluate((m, e) => m === e, element)) return candidate;
  }
  return `(not the name in Firefox's accessibility tree: ${candidate})`;
}

const commands = {
  async start(profile, languages) {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: "/usr/bin/firefox-esr",
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: { "intl.accept_languages": languages },
      defaultViewport: { width: 800, height: 600 },
      handleSIGINT: false,
      handleSIGTERM: false,
      handleSIGHUP: false,
    });
    browser.on("targetcreated", async (target) => {
      const tab = await target.page();
      if (tab) watch(tab);
    });
    // A tab of our own: the one Firefox starts with never has the window's
    // focus, so that Enter and Space would not press its buttons.
    const started = await browser.pages();
    first = await browser.newPage();
    for (const tab of started) await tab.close();
    page = first;
    return null;
  },
  async open(url, before) {
    const added = before === null ? null : await page.evaluateOnNewDocument(before);
    try {
      await page.goto(url, { waitUntil: "load" });
    } finally {
      if (added) await page.removeScriptToEvaluateOnNewDocument(added.identifier);
    }
    return null;
  },
  async reload() {
    await page.reload({ waitUntil: "load" });
    return null;
  },
  async run(script, ...args) {
    const value = await page.evaluate(asFunction(script), ...args);
    return value === undefined ? null : value;
  },
  async press(key, modifiers) {
    for (const modifier of modifiers) await page.keyboard.down(modifier);
    await page.keyboard.press(key === "Space" ? " " : key);
    for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
    return null;
  },
  async type(text) {
    await page.keyboard.type(text);
    return null;
  },
  async click(selector) {
    await page.click(selector);
    return null;
  },
  async double_click(selector) {
    await page.click(selector, { count: 2 });
    return null;
  },
  async right_click(selector) {
    await page.click(selector, { button: "right" });
    return null;
  },
  async tap(selector, count) {
    const element = await page.$(selector);
    for (let i = 0; i < count; i++) await element.tap();
    return null;
  },
  async set_viewport(width, height) {
    await page.setViewport({ width, height });
    return null;
  },
  async tab_count() {
    return (await browser.pages()).length;
  },
  async switch_tab(index) {
    page = (await tabs())[index];
    await page.bringToFront();
    return null;
  },
  async close_tab() {
    await page.close();
    page = first;
    await page.bringToFront();
    return null;
  },
  async url() {
    return page.url();
  },
  accessible_name: accessibleName,
  async requested() {
    return [...requests];
  },
  async errors() {
    return errors.splice(0);
  },
  async quit() {
    await browser.close();
    return null;
  },
};

async function main() {
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    const { command, args } = JSON.parse(line);
    let answer;
    try {
      answer = { value: await commands[command](...args) };
    } catch (error) {
      answer = { error: `${command}: ${error.message}` };
    }
    process.stdout.write(JSON.stringify(answer) + "\n");
    if (command === "quit") break;
  }
  if (browser?.connected) await browser.close();
}

main();

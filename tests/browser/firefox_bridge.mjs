// Firefox for the Python browser tests (engines.py): Debian's firefox-esr,
// headless, driven through WebDriver BiDi by npm's puppeteer-core (pinned
// in package-lock.json, installed by scripts/setup.sh). Reads one JSON
// command a line on standard input and answers each with one JSON line:
//   {"do": "launch", "lang": "de-DE", "width": 1100, "height": 800}
//   {"do": "goto", "url": "file:///..."}
//   {"do": "evaluate", "script": "return ...;", "args": [...]}   a function body, as Selenium's execute_script
//   {"do": "click", "selector": "#RadioButton20"}                  the pointer to the element's middle, pressed, released
//   {"do": "pointer", "steps": [["move", x, y], ["down"], ["up"]]} real pointer input at viewport pixels
//   {"do": "keys", "keys": ["Tab", "m"], "held": ["Control"]}      real keys pressed in turn, the held ones down meanwhile
//   {"do": "console"}                                              errors and warnings logged since the last call
//   {"do": "close"}
// Answers: {"value": ...} or {"error": "..."}.
import { createInterface } from 'node:readline';

import puppeteer from 'puppeteer-core';

const kFirefox = process.env.VELMORA_FIREFOX || '/usr/bin/firefox-esr';

let browser = null;
let page = null;
let messages = [];

const commands = {
  async launch({ lang, width, height }) {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: kFirefox,
      headless: true,
      // The browser's language, which the page takes its decimal separator
      // from; nothing fetched from the network.
      extraPrefsFirefox: {
        'intl.accept_languages': lang,
        'intl.locale.requested': lang,
        'network.proxy.type': 0,
        'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false,
      },
    });
    page = await browser.newPage();
    await page.setViewport({ width, height });
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warn') {
        messages.push(`${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => messages.push(`uncaught: ${error.message}`));
    return browser.version();
  },
  async goto({ url }) {
    await page.goto(url);
  },
  async evaluate({ script, args }) {
    return page.evaluate((body, list) => new Function(body).apply(null, list), script, args || []);
  },
  async click({ selector }) {
    await page.click(selector);
  },
  async pointer({ steps }) {
    for (const [kind, x, y] of steps) {
      if (kind === 'move') await page.mouse.move(x, y);
      else if (kind === 'down') await page.mouse.down();
      else if (kind === 'up') await page.mouse.up();
      else throw new Error(`unknown pointer step ${kind}`);
    }
  },
  async keys({ keys, held }) {
    for (const key of held || []) await page.keyboard.down(key);
    for (const key of keys) await page.keyboard.press(key);
    for (const key of [...(held || [])].reverse()) await page.keyboard.up(key);
  },
  async console() {
    const logged = messages;
    messages = [];
    return logged;
  },
  async close() {
    if (browser) await browser.close();
    browser = null;
  },
};

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  const command = JSON.parse(line);
  let answer;
  try {
    const value = await commands[command.do](command);
    answer = { value: value === undefined ? null : value };
  } catch (error) {
    answer = { error: String(error && error.stack ? error.stack : error) };
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
  if (command.do === 'close') break;
}
if (browser) await browser.close();

// Firefox and WebKitGTK driven by their own protocols, and Chromium by
// Playwright, behind one small interface: goto, evaluate (a function run in
// the page, with one argument), click, key, close.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {FreePort, Launch} = require('./browser.js');

// Headless Chromium with a fresh profile; screenshot(path) besides.
async function Chromium(url) {
  const browser = await Launch({viewport: {width: 800, height: 600}});
  const errors = [];
  browser.page.on('pageerror', (error) => errors.push(error.message));
  browser.page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  return {
    goto: () => browser.page.goto(url),
    evaluate: async (fn, arg) => {
      const result = await browser.page.evaluate(fn, arg);
      return result && result.errors ? {...result, errors: result.errors.concat(errors)} : result;
    },
    click: (x, y, button) => browser.page.mouse.click(x, y, {button}),
    key: (key) => browser.page.keyboard.press(key),
    screenshot: (file) => browser.page.screenshot({path: file}),
    collectGarbage: async () => (await browser.context.newCDPSession(browser.page)).send('HeapProfiler.collectGarbage'),
    close: () => browser.close(),
  };
}

// Firefox ESR over WebDriver BiDi, by puppeteer-core.
async function Firefox(url) {
  const puppeteer = require('puppeteer-core');
  // Japanese, the design's language, whatever the machine's locale.
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    extraPrefsFirefox: {'intl.accept_languages': 'ja'}});
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.on('pageerror', (error) => errors.push(error.message));
  return {
    goto: () => page.goto(url),
    evaluate: async (fn, arg) => {
      const result = await page.evaluate(fn, arg);
      return result && result.errors ? {...result, errors: result.errors.concat(errors)} : result;
    },
    click: (x, y, button) => page.mouse.click(x, y, {button}),
    key: (key) => page.keyboard.press(key),
    close: () => browser.close(),
  };
}

// The MiniBrowser of webkit2gtk-driver's WebKitGTK, in the architecture's folder.
function MiniBrowser() {
  for (const lib of fs.readdirSync('/usr/lib')) {
    const binary = path.join('/usr/lib', lib, 'webkit2gtk-4.1/MiniBrowser');
    if (fs.existsSync(binary)) return binary;
  }
  throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1');
}

// WebKitGTK's MiniBrowser under its WebDriver, by selenium-webdriver; it
// needs a display, which tests/with_xvfb.sh gives.
async function WebKit(url) {
  const {Builder, Button} = require('selenium-webdriver');
  const port = await FreePort();
  // Japanese, the design's language: WebKitGTK reads the languages as GLib does.
  const server = spawn('WebKitWebDriver', [`--port=${port}`], {stdio: 'ignore', env: {...process.env, LANGUAGE: 'ja'}});
  await new Promise((r) => setTimeout(r, 500));
  const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
    'browserName': 'MiniBrowser',
    'webkitgtk:browserOptions': {binary: MiniBrowser(), args: ['--automation']},
  }).build();
  const at = (x, y) => ({x: Math.round(x), y: Math.round(y), origin: 'viewport'});
  return {
    goto: async () => {
      await driver.get(url);
      // No console of the page to read here: uncaught errors from now on.
      await driver.executeScript(() => {
        window.movraErrors = [];
        window.addEventListener('error', (e) => window.movraErrors.push(e.message));
      });
    },
    evaluate: (fn, arg) => driver.executeScript(fn, arg),
    click: (x, y, button) => {
      const which = button === 'right' ? Button.RIGHT : Button.LEFT;
      return driver.actions({async: true}).move(at(x, y)).press(which).release(which).perform();
    },
    key: (key) => driver.actions({async: true}).sendKeys(key).perform(),
    close: async () => {
      await driver.quit();
      server.kill();
    },
  };
}

module.exports = {Chromium, Firefox, WebKit};

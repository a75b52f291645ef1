// The page and the element in a translation: the language the core's rules
// choose, the page's texts and <html lang>, the element's menu by its lang,
// and the about box's translated labels whole in their boxes.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const {Serve, Launch} = require('./browser.js');
const {root} = require('./replay.js');

// The core's own table of preferences and choices, read from its test.
function CoreTable() {
  const source = fs.readFileSync(path.join(root, 'tests/core/language_choice_test.cpp'), 'utf8');
  const rows = [...source.matchAll(/^ +\{\{(.*)\}, "(.*)"\},$/gm)];
  return rows.map(([, preferences, chosen]) => [JSON.parse(`[${preferences}]`), chosen]);
}

test('the page chooses as the core does', async () => {
  // As a module whatever Node.js makes of a .js file (18 reads it as CommonJS).
  const source = fs.readFileSync(path.join(root, 'frontends/web/language_choice.js'), 'utf8');
  const {chooseLanguage} = await import(`data:text/javascript,${encodeURIComponent(source)}`);
  const catalogues = ['de', 'en', 'es', 'fr', 'ja', 'pt_BR', 'zh_CN'];
  const table = CoreTable();
  assert.ok(table.length > 20, `${table.length} rows`);
  for (const [preferences, chosen] of table) assert.equal(chooseLanguage(preferences, catalogues), chosen, preferences.join());
});

// The pond's menu item captions, without their access keys' marks.
const MenuCaptions = (pond) => [...pond.shadowRoot.querySelectorAll('.item')].map((item) => item.textContent);

test('a browser in French reads the page in French; a pond in a German part of a page, German', async () => {
  const server = await Serve();
  const browser = await Launch({locale: 'fr-FR', viewport: {width: 900, height: 600}});
  try {
    const {page} = browser;
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.lang === 'fr');
    const fr = JSON.parse(fs.readFileSync(path.join(root, 'build/web/lang/fr.json'), 'utf8'));
    const plain = (text) => text.replace('&', '');
    const shown = await page.evaluate(() => ({
      save: document.querySelector('[data-command=save]').textContent,
      saveKey: document.querySelector('[data-command=save]').accessKey,
      commands: document.getElementById('session').getAttribute('aria-label'),
      menu: [...document.getElementById('pond').shadowRoot.querySelectorAll('.item')].map((item) => item.textContent),
      name: document.getElementById('pond').shadowRoot.querySelector('canvas').getAttribute('aria-label'),
    }));
    assert.deepEqual(shown, {save: plain(fr.PageSave), saveKey: 'e', commands: fr.PageCommands,
      menu: [fr.MnuHelp, fr.MnuVersion, fr.MnuQuit].map(plain), name: fr.PondName});

    // The about box: every translated label whole in its box.
    await page.evaluate(() => document.getElementById('pond').shadowRoot.querySelector('[data-command=version]').click());
    const labels = await page.evaluate(() => [...document.getElementById('pond').shadowRoot.querySelectorAll('#about .label')]
        .map((label) => [label.textContent, label.scrollWidth <= label.clientWidth]));
    assert.ok(labels.some(([text]) => text === fr.Label3), JSON.stringify(labels));
    assert.deepEqual(labels.filter(([, whole]) => !whole), []);

    // A pond whose nearest lang is German speaks German on the French page.
    const menu = await page.evaluate(async () => {
      const part = Object.assign(document.createElement('div'), {lang: 'de'});
      const pond = part.appendChild(document.createElement('movra-pond'));
      document.body.append(part);
      await pond.translated;
      return [...pond.shadowRoot.querySelectorAll('.item')].map((item) => item.textContent);
    });
    const de = JSON.parse(fs.readFileSync(path.join(root, 'build/web/lang/de.json'), 'utf8'));
    assert.deepEqual(menu, [de.MnuHelp, de.MnuVersion, de.MnuQuit].map(plain));

    // ?lang= wins over the browser's languages and is remembered; empty, it
    // gives the choice back to the browser.
    const es = JSON.parse(fs.readFileSync(path.join(root, 'build/web/lang/es.json'), 'utf8'));
    for (const [query, language, save] of [['?lang=es', 'es', es.PageSave], ['', 'es', es.PageSave],
      ['?lang=', 'fr', fr.PageSave], ['', 'fr', fr.PageSave]]) {
      await page.goto(server.url + query);
      await page.waitForFunction(([want, text]) => document.documentElement.lang === want &&
          document.querySelector('[data-command=save]').textContent === text, [language, plain(save)]);
    }
  } finally {
    await browser.close();
    server.stop();
  }
});

test('a translation once chosen is kept offline, with the page whatever its query', async () => {
  const server = await Serve();
  const browser = await Launch({});
  try {
    const {page, context} = browser;
    const french = () => page.waitForFunction(() => document.documentElement.lang === 'fr' &&
        document.querySelector('[data-command=save]').textContent === 'Enregistrer');
    await page.goto(`${server.url}?lang=fr`);
    await french();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();  // under the worker, which keeps lang/fr.json as it passes
    await french();
    await context.setOffline(true);
    await page.reload();
    await french();
  } finally {
    await browser.close();
    server.stop();
  }
});

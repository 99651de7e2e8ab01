// The page API window.boomtown without a browser: the page's own script and the engine's page
// library run under node with a stand-in document and module. What the browser test cannot
// see: calls made before the game runs, every kind of argument a hosting page may pass, a heap
// that refuses an allocation, and sizes on a screen whose device pixels are not CSS pixels.
//
// Run: node --no-experimental-fetch tests/web/page_api_test.js [--build-dir DIR]
// With --build-dir the page and the page library are those the build in DIR was made from
// (DIR/index.html and DIR/page-test/browser_library.js); else the working tree's
// web/shell.html and engine/backends/browser_library.js.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const root = path.join(__dirname, '..', '..');

function sources() {
  const at = process.argv.indexOf('--build-dir');
  if (at < 0) {
    return {
      page: path.join(root, 'web', 'shell.html'),
      library: path.join(root, 'engine', 'backends', 'browser_library.js'),
    };
  }
  const dir = path.resolve(process.argv[at + 1] || '');
  return { page: path.join(dir, 'index.html'), library: path.join(dir, 'page-test', 'browser_library.js') };
}
const files = sources();
for (const file of Object.values(files)) {
  assert.ok(fs.existsSync(file), file + ' does not exist (build the web version first)');
}

const MB16 = 16 * 1024 * 1024;

function element() {
  const classes = new Set();
  const listeners = {};
  return {
    style: {},
    textContent: '',
    hidden: false,
    classList: {
      add: (name) => classes.add(name),
      remove: (name) => classes.delete(name),
      contains: (name) => classes.has(name),
    },
    addEventListener(type, f) { (listeners[type] = listeners[type] || []).push(f); },
    removeEventListener(type, f) { listeners[type] = (listeners[type] || []).filter((g) => g !== f); },
    dispatch(type) { (listeners[type] || []).slice().forEach((f) => f({ type })); },
    focus() { this.focused = true; },
    requestPointerLock() {},
  };
}

// A page with the shell's script run, and the page library loaded but not yet started.
// `browser` gives the page address's query, navigator's fields and whether the primary
// pointer is coarse.
function page(browser = {}) {
  const elements = {};
  ['loading', 'canvas', 'bar', 'game', 'fullscreen'].forEach((id) => { elements[id] = element(); });
  const library = {};
  const errors = [];
  const logs = [];
  const context = vm.createContext({
    document: {
      getElementById: (id) => elements[id] || (elements[id] = element()),
      querySelector: () => elements.bar,
      addEventListener() {},
      fullscreenElement: null,
    },
    location: { search: browser.search || '' },
    navigator: browser.navigator || { maxTouchPoints: 0 },
    matchMedia: (query) => ({ matches: query === '(pointer: coarse)' && !!browser.coarse }),
    performance: { now: () => 0 },
    console: { log: (line) => logs.push(line), warn: (line) => logs.push(line), error: (line) => errors.push(line) },
    URLSearchParams,
    Promise,
    LibraryManager: { library },
    mergeInto: (target, functions) => Object.assign(target, functions),
  });
  vm.runInContext('var window = this; window.addEventListener = function() {};', context);

  const shell = fs.readFileSync(files.page, 'utf8');
  const script = /<script>([\s\S]*?)<\/script>/.exec(shell);
  assert.ok(script, files.page + ' has an inline script');
  vm.runInContext(script[1], context);
  vm.runInContext(fs.readFileSync(files.library, 'utf8'), context);
  // The library's own helpers ($name) are globals of the module.
  for (const [name, value] of Object.entries(library)) {
    if (name.startsWith('$') && typeof value == 'function') context[name.slice(1)] = value;
  }

  // The module the library talks to: texts put on its heap are kept by address with the
  // size they were given, every call into it is recorded with the texts it was passed (read
  // by address and length), answers come from `answers`.
  const calls = [];
  const answers = { active: ['JSCallbacks', 'MenuUI'] };
  const heap = new Map();
  let next = 1024;
  context.HEAPF32 = new Float32Array(64);
  context.lengthBytesUTF8 = (text) => Buffer.byteLength(text, 'utf8');
  context._malloc = (size) => {
    if (answers.heapFull) return 0;
    const at = next;
    next += size;
    heap.set(at, { size, text: undefined });
    return at;
  };
  context._free = (at) => {
    assert.ok(heap.has(at), 'freed once, after being allocated');
    heap.delete(at);
  };
  context.stringToUTF8 = (text, at, size) => {
    assert.ok(heap.has(at) && Buffer.byteLength(text, 'utf8') + 1 <= size, 'written into its allocation');
    heap.get(at).text = text;
  };
  // The text at `at` as the game reads it: `length` bytes.
  const read = (at, length) => {
    const entry = heap.get(at);
    assert.ok(entry, 'a text on the heap');
    const bytes = Buffer.from(entry.text, 'utf8');
    assert.equal(length, bytes.length, 'the length given is the text\'s UTF-8 size');
    return bytes.subarray(0, length).toString('utf8');
  };
  context.UTF8ToString = (at) => answers.strings[at];
  const module = context.Module;
  module._boomtown_page_send = (run, o, ol, m, ml, v, vl) => {
    calls.push(['send', read(o, ol), read(m, ml), read(v, vl)]);
    if (answers.sendThrows) throw new Error('the game refused');
  };
  module._boomtown_page_is_active = (run, at, length) => {
    const name = read(at, length);
    return answers.active.includes(name) ? 1 : 0;
  };
  module._boomtown_page_ui_rect = (run, at, length) => {
    calls.push(['uiRect', read(at, length)]);
    return answers.uiRect || 0;
  };
  module._boomtown_page_pref = (run, at, length) => {
    calls.push(['pref', read(at, length)]);
    return answers.pref || 0;
  };
  module._boomtown_page_time_scale = () => 1;
  module._boomtown_page_frames = () => 42;
  const start = () => library.boomtown_install_page_api(7);
  const sends = () => calls.filter((c) => c[0] === 'send');
  return { api: () => context.window.boomtown, start, calls, sends, answers, errors, logs, elements, context,
           heap, library };
}

test('calls made while the game starts are delivered in order once it runs, each with a console line', () => {
  const p = page();
  assert.equal(p.api().running, false);
  assert.equal(p.api().send('JSCallbacks', 'OnExternalPause', 'True'), true);
  assert.equal(p.api().send('JSCallbacks', 'OnWriteSaves', 'Success'), true);
  assert.deepEqual(p.calls, []);
  p.start();
  assert.equal(p.api().running, true);
  assert.deepEqual(p.sends(), [
    ['send', 'JSCallbacks', 'OnExternalPause', 'True'],
    ['send', 'JSCallbacks', 'OnWriteSaves', 'Success'],
  ]);
  assert.ok(p.elements.loading.classList.contains('hidden'), 'the loading screen is hidden');
  p.api().send('JSCallbacks', 'OnResolveScoreTable', '{"entries":[]}');
  assert.equal(p.sends().length, 3, 'later calls go straight to the game');
  const handed = p.logs.filter((line) => line.endsWith(' handed to the game'));
  assert.deepEqual(handed, [
    'boomtown.send: JSCallbacks.OnExternalPause("True") handed to the game',
    'boomtown.send: JSCallbacks.OnWriteSaves("Success") handed to the game',
    'boomtown.send: JSCallbacks.OnResolveScoreTable("{\\"entries\\":[]}") handed to the game',
  ]);
  assert.deepEqual(p.errors, []);
});

test('the value a page passes reaches the game whole, every byte of it; an absent one as empty text', () => {
  const cases = [
    ['True', 'True'],
    ['', ''],
    [undefined, ''],
    [null, ''],
    [5, '5'],
    [false, 'false'],
    ['True\u0000junk', 'True\u0000junk'],
    ['\u0000', '\u0000'],
    ['{"entries":[]}', '{"entries":[]}'],
    ['Привет 😀', 'Привет 😀'],
    ['x'.repeat(200000), 'x'.repeat(200000)],
  ];
  for (const [given, delivered] of cases) {
    const p = page();
    p.start();
    assert.equal(p.api().send('JSCallbacks', 'OnResolveScoreTable', given), true);
    assert.deepEqual(p.sends(), [['send', 'JSCallbacks', 'OnResolveScoreTable', delivered]],
                     'value ' + JSON.stringify(String(given).slice(0, 20)));
    assert.equal(p.heap.size, 0, 'the texts are freed after the call');
  }
});

test('the texts of a call the game side throws on are freed too', () => {
  const p = page();
  p.start();
  p.answers.sendThrows = true;
  assert.throws(() => p.api().send('JSCallbacks', 'OnExternalPause', 'True'));
  assert.equal(p.heap.size, 0);
});

test('send answers the same before and after the game starts, refusing at once what it will not deliver', () => {
  // object, method, whether it is sent, a part of the console error when not
  const cases = [
    ['JSCallbacks', 'OnExternalPause', true],
    ['JSCallbacks', 'OnScoreTableError', true],
    ['JSCallbacks', 'OnNoSuchEvent', false, 'has no method "OnNoSuchEvent"'],
    ['JSCallbacks', 'onExternalPause', false, 'has no method "onExternalPause"'],
    ['JSCallbacks\u0000junk', 'OnExternalPause', false, 'JSCallbacks\\u0000junk'],
    ['JSCallbacks', 'OnExternalPause\u0000', false, 'has no method "OnExternalPause\\u0000"'],
    ['NoSuchObject', 'OnExternalPause', false, 'NoSuchObject'],
    [1, 'OnExternalPause', false, 'are names'],
    ['JSCallbacks', undefined, false, 'are names'],
    [null, null, false, 'are names'],
    [{}, 'OnExternalPause', false, 'are names'],
  ];
  for (const [objectName, methodName, sent, why] of cases) {
    const what = String(objectName) + '.' + String(methodName);
    for (const running of [false, true]) {
      const p = page();
      if (running) p.start();
      assert.equal(p.api().send(objectName, methodName, 'True'), sent, what + (running ? ' running' : ' early'));
      if (!running) p.start();
      assert.equal(p.sends().length, sent ? 1 : 0, what);
      assert.equal(p.errors.length, sent ? 0 : 1, 'one console error for a refused ' + what);
      if (!sent) assert.ok(p.errors[0].includes(why), p.errors[0] + ' names ' + why);
    }
  }
});

test('a text above 16 MB is refused at the page with a console error, before and after start', () => {
  const cases = [
    ['x'.repeat(MB16), true],
    ['x'.repeat(MB16 + 1), false],
    // Half as many characters, two bytes each: the size counts bytes, not characters.
    ['é'.repeat(MB16 / 2 + 1), false],
  ];
  for (const [text, sent] of cases) {
    for (const running of [false, true]) {
      const p = page();
      if (running) p.start();
      const what = text.length + ' characters' + (running ? ' running' : ' early');
      assert.equal(p.api().send('JSCallbacks', 'OnResolveScoreTable', text), sent, what);
      if (!running) p.start();
      assert.equal(p.sends().length, sent ? 1 : 0, what);
      assert.equal(p.errors.length, sent ? 0 : 1, what);
      if (!sent) assert.match(p.errors[0], /is \d+ bytes, above the 16777216 bytes a call may carry/);
      assert.equal(p.heap.size, 0);
      for (const line of p.logs.concat(p.errors)) assert.ok(line.length < 400, 'a console line stays short');
    }
  }
});

test('a heap that refuses an allocation is a console error: nothing is sent or written', () => {
  const p = page();
  p.start();
  p.answers.heapFull = true;
  assert.equal(p.api().send('JSCallbacks', 'OnResolveScoreTable', 'x'.repeat(1000)), false);
  assert.deepEqual(p.sends(), []);
  assert.equal(p.errors.length, 1);
  assert.match(p.errors[0], /no memory left/);
  assert.equal(p.api().isActive('MenuUI'), false);
  assert.equal(p.api().pref('sound'), null);
  assert.equal(p.api().uiRect('MenuUI'), null);
  assert.equal(p.heap.size, 0);
});

test('interface rects are given in CSS pixels of the page, whatever the canvas resolution', () => {
  const cases = [
    // canvas pixels, its place on the page, the object in canvas pixels, expected CSS rect
    [[1280, 720], [0, 0, 1280, 720], [100, 50, 200, 80], { x: 100, y: 50, width: 200, height: 80 }],
    [[2560, 1440], [0, 0, 1280, 720], [100, 50, 200, 80], { x: 50, y: 25, width: 100, height: 40 }],
    [[1000, 500], [300, 40, 500, 250], [100, 100, 400, 50], { x: 350, y: 90, width: 200, height: 25 }],
  ];
  for (const [size, box, rect, expected] of cases) {
    const p = page();
    const canvas = p.elements.canvas;
    canvas.width = size[0];
    canvas.height = size[1];
    canvas.getBoundingClientRect = () => ({ left: box[0], top: box[1], width: box[2], height: box[3] });
    p.context.HEAPF32.set(rect, 4);
    p.answers.uiRect = 16;
    p.start();
    assert.deepEqual({ ...p.api().uiRect('LevelButton1') }, expected);
    assert.deepEqual(p.calls, [['uiRect', 'LevelButton1']]);
  }
});

test('questions about names that are not there or not names answer null or false; names count whole', () => {
  const p = page();
  p.start();
  assert.equal(p.api().uiRect('NoSuchObject'), null);
  assert.equal(p.api().isActive('NoSuchObject'), false);
  assert.equal(p.api().isActive('MenuUI\u0000'), false);
  assert.equal(p.api().pref('NoSuchKey'), null);
  const asked = p.calls.length;
  assert.equal(p.api().uiRect(3), null);
  assert.equal(p.api().isActive(undefined), false);
  assert.equal(p.api().pref({}), null);
  assert.equal(p.calls.length, asked, 'a non-text name is not passed to the game');

  p.answers.pref = 40;
  p.answers.strings = { 40: '0' };
  assert.equal(p.api().isActive('MenuUI'), true);
  assert.equal(p.api().pref('sound'), '0');
  assert.equal(p.api().frames(), 42);
  assert.equal(p.heap.size, 0);
});

test('a phone\'s browser is mobile: ?mobile= decides, else the browser\'s hint or a finger on a touch screen', () => {
  const touch = { maxTouchPoints: 5 };
  const cases = [
    [{}, false],
    [{ search: '?mobile=1' }, true],
    [{ search: '?mobile=0', coarse: true, navigator: touch }, false],
    [{ search: '?scene=Level1&mobile=1' }, true],
    [{ navigator: { maxTouchPoints: 0, userAgentData: { mobile: true } } }, true],
    [{ navigator: { maxTouchPoints: 0, userAgentData: { mobile: false } } }, false],
    [{ coarse: true, navigator: touch }, true],
    // A touch screen on a computer whose primary pointer is a mouse, and a coarse pointer
    // that is not a touch screen.
    [{ coarse: false, navigator: touch }, false],
    [{ coarse: true, navigator: { maxTouchPoints: 0 } }, false],
    [{ search: '?mobile=yes' }, false],
  ];
  for (const [browser, mobile] of cases) {
    const p = page(browser);
    assert.equal(p.api().mobile, mobile, JSON.stringify(browser));
    assert.equal(p.library.boomtown_is_mobile_browser(), mobile ? 1 : 0);
  }
  const odd = page({ search: '?mobile=yes' });
  assert.ok(odd.logs.some((line) => line.includes('?mobile= takes 1 or 0')), 'a wrong value is warned about');
});

test('on a phone the first tap asks for full screen, once; the button hides while an advert shows', () => {
  for (const mobile of [true, false]) {
    const p = page({ search: mobile ? '?mobile=1' : '' });
    let asked = 0;
    p.elements.game.requestFullscreen = () => { asked += 1; return Promise.resolve(); };
    p.elements.canvas.dispatch('touchend');
    p.elements.canvas.dispatch('touchend');
    assert.equal(asked, mobile ? 1 : 0, mobile ? 'a phone' : 'a computer');
  }
  const p = page();
  p.start();
  p.library.boomtown_advert_changed(1);
  assert.equal(p.elements.fullscreen.hidden, true);
  p.library.boomtown_advert_changed(0);
  assert.equal(p.elements.fullscreen.hidden, false);
});

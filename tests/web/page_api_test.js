// The page API window.boomtown without a browser: the page's own script (web/shell.html) and
// the engine's page library (engine/backends/browser_library.js) run under node with a stand-in
// document and module. What the browser test cannot see: calls made before the game runs,
// every kind of argument a hosting page may pass, and sizes on a screen whose device pixels are
// not CSS pixels. Run: node --no-experimental-fetch tests/web/page_api_test.js
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const root = path.join(__dirname, '..', '..');

function element() {
  const classes = new Set();
  return {
    style: {},
    textContent: '',
    classList: {
      add: (name) => classes.add(name),
      remove: (name) => classes.delete(name),
      contains: (name) => classes.has(name),
    },
    addEventListener() {},
    focus() { this.focused = true; },
    requestPointerLock() {},
  };
}

// A page with the shell's script run, and the page library loaded but not yet started.
function page() {
  const elements = {};
  ['loading', 'canvas', 'bar'].forEach((id) => { elements[id] = element(); });
  const library = {};
  const errors = [];
  const context = vm.createContext({
    document: {
      getElementById: (id) => elements[id] || (elements[id] = element()),
      querySelector: () => elements.bar,
      addEventListener() {},
      fullscreenElement: null,
    },
    performance: { now: () => 0 },
    console: { log() {}, warn() {}, error: (line) => errors.push(line) },
    URLSearchParams,
    Promise,
    LibraryManager: { library },
    mergeInto: (target, functions) => Object.assign(target, functions),
  });
  vm.runInContext('var window = this; window.addEventListener = function() {};', context);

  const shell = fs.readFileSync(path.join(root, 'web', 'shell.html'), 'utf8');
  const script = /<script>([\s\S]*?)<\/script>/.exec(shell);
  assert.ok(script, 'web/shell.html has an inline script');
  vm.runInContext(script[1], context);
  vm.runInContext(fs.readFileSync(path.join(root, 'engine', 'backends', 'browser_library.js'), 'utf8'), context);

  // The module the library talks to: texts put on its heap are kept by address, every call
  // into it is recorded, answers come from `answers`.
  const calls = [];
  const answers = {};
  const heap = new Map();
  let next = 1024;
  context.HEAPF32 = new Float32Array(64);
  context.lengthBytesUTF8 = (text) => Buffer.byteLength(text, 'utf8');
  context._malloc = (size) => {
    const at = next;
    next += size;
    heap.set(at, undefined);
    return at;
  };
  context._free = (at) => {
    assert.ok(heap.has(at), 'freed once, after being allocated');
    heap.delete(at);
  };
  context.stringToUTF8 = (text, at, size) => {
    assert.ok(heap.has(at) && Buffer.byteLength(text, 'utf8') + 1 <= size, 'written into its allocation');
    heap.set(at, text);
  };
  context.UTF8ToString = (at) => (heap.has(at) ? heap.get(at) : answers.strings[at]);
  context.Module._boomtown_page_send = (run, object, method, value) => {
    calls.push(['boomtown_page_send', heap.get(object), heap.get(method), heap.get(value)]);
    if (answers.sendThrows) throw new Error('the game refused');
  };
  context.Module.ccall = (name, returns, types, args) => {
    calls.push([name, ...args.slice(1)]);
    return answers[name] || 0;
  };
  const start = () => library.boomtown_install_page_api(7);
  return { api: () => context.window.boomtown, start, calls, answers, errors, elements, context, heap };
}

test('calls made while the game starts are delivered in order once it runs', () => {
  const p = page();
  assert.equal(p.api().running, false);
  p.api().send('JSCallbacks', 'OnExternalPause', 'True');
  p.api().send('JSCallbacks', 'OnWriteSaves', 'Success');
  assert.deepEqual(p.calls, []);
  p.start();
  assert.equal(p.api().running, true);
  assert.deepEqual(p.calls, [
    ['boomtown_page_send', 'JSCallbacks', 'OnExternalPause', 'True'],
    ['boomtown_page_send', 'JSCallbacks', 'OnWriteSaves', 'Success'],
  ]);
  assert.ok(p.elements.loading.classList.contains('hidden'), 'the loading screen is hidden');
  p.api().send('JSCallbacks', 'OnExternalPause', 'False');
  assert.equal(p.calls.length, 3, 'later calls go straight to the game');
});

test('the value a page passes reaches the game as text; an absent one as empty text', () => {
  const cases = [
    ['True', 'True'],
    ['', ''],
    [undefined, ''],
    [null, ''],
    [5, '5'],
    [false, 'false'],
    ['{"entries":[]}', '{"entries":[]}'],
    ['Привет', 'Привет'],
    ['x'.repeat(200000), 'x'.repeat(200000)],
  ];
  for (const [given, delivered] of cases) {
    const p = page();
    p.start();
    assert.equal(p.api().send('JSCallbacks', 'OnResolveScoreTable', given), true);
    assert.deepEqual(p.calls, [['boomtown_page_send', 'JSCallbacks', 'OnResolveScoreTable', delivered]],
                     'value ' + String(given).slice(0, 20));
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

test('an object or method that is not a name is refused with a console error, nothing sent', () => {
  const cases = [[1, 'OnExternalPause'], ['JSCallbacks', undefined], [null, null], [{}, 'OnExternalPause']];
  for (const [objectName, methodName] of cases) {
    const p = page();
    p.start();
    assert.equal(p.api().send(objectName, methodName, 'True'), false);
    assert.deepEqual(p.calls, []);
    assert.equal(p.errors.length, 1, 'one console error for ' + String(objectName) + '.' + String(methodName));
  }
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
    p.answers.boomtown_page_ui_rect = 16;
    p.start();
    assert.deepEqual({ ...p.api().uiRect('LevelButton1') }, expected);
    assert.deepEqual(p.calls, [['boomtown_page_ui_rect', 'LevelButton1']]);
  }
});

test('questions about names that are not there or not names answer null or false', () => {
  const p = page();
  p.start();
  assert.equal(p.api().uiRect('NoSuchObject'), null);
  assert.equal(p.api().isActive('NoSuchObject'), false);
  assert.equal(p.api().pref('NoSuchKey'), null);
  const asked = p.calls.length;
  assert.equal(p.api().uiRect(3), null);
  assert.equal(p.api().isActive(undefined), false);
  assert.equal(p.api().pref({}), null);
  assert.equal(p.calls.length, asked, 'a non-text name is not passed to the game');

  p.answers.boomtown_page_is_active = 1;
  p.answers.boomtown_page_pref = 40;
  p.answers.strings = { 40: '0' };
  assert.equal(p.api().isActive('MenuUI'), true);
  assert.equal(p.api().pref('sound'), '0');
});

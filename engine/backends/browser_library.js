// The page side of the web build (linked with --js-library): the browser console, the
// data directory on IndexedDB, the page API window.boomtown, the canvas size, window.open
// and navigator.language. The C++ side is engine/backends/browser_*.cpp.
mergeInto(LibraryManager.library, {
  boomtown_console: function(severity, text) {
    var line = UTF8ToString(text);
    if (severity == 2) console.error(line);
    else if (severity == 1) console.warn(line);
    else console.log(line);
  },

  boomtown_page_clock: function() {
    var start = (typeof window != 'undefined' && window.boomtownScriptStart) || 0;
    return performance.now() - start;
  },

  $boomtownStorageSignature: function(dir) {
    // Names, sizes and modification times of every file below dir.
    var parts = [];
    var walk = function(path) {
      var names = FS.readdir(path).sort();
      for (var i = 0; i < names.length; ++i) {
        if (names[i] == '.' || names[i] == '..') continue;
        var full = path + '/' + names[i];
        var stat = FS.stat(full);
        if (FS.isDir(stat.mode)) {
          parts.push(full + '/');
          walk(full);
        } else {
          parts.push(full + ':' + stat.size + ':' + stat.mtime.getTime());
        }
      }
    };
    walk(dir);
    return parts.join('|');
  },

  boomtown_mount_storage__deps: ['$FS', '$IDBFS', '$boomtownStorageSignature'],
  boomtown_mount_storage: function(path, loaded) {
    var dir = UTF8ToString(path);
    try { FS.mkdirTree(dir); } catch (e) {}
    FS.mount(IDBFS, {}, dir);
    Module.boomtownStorage = {dir: dir, stored: null, busy: false};
    FS.syncfs(true, function(err) {
      if (err) {
        console.error('The saved data of this page cannot be read (' + err +
                      '); the game starts without it.');
      }
      Module.boomtownStorage.stored = boomtownStorageSignature(dir);
      Module['_boomtown_storage_loaded'](loaded, err ? 0 : 1);
    });
  },

  boomtown_store_changes__deps: ['$FS', '$boomtownStorageSignature'],
  boomtown_store_changes: function(path) {
    var state = Module.boomtownStorage;
    if (!state || state.busy) return;
    var signature = boomtownStorageSignature(state.dir);
    if (signature == state.stored) return;
    state.busy = true;
    // One IndexedDB transaction: committed whole or not at all.
    FS.syncfs(false, function(err) {
      state.busy = false;
      if (err) {
        console.error('The game\'s data could not be stored in the browser (' + err +
                      '); it is stored again after the next change.');
      }
      state.stored = signature;
    });
  },

  boomtown_install_page_api: function(run) {
    var api = window.boomtown = window.boomtown || {};
    var canvas = Module['canvas'];
    var early = api.early || [];
    api.early = [];
    var isText = function(value) { return typeof value == 'string'; };
    api.send = function(objectName, methodName, text) {
      if (!isText(objectName) || !isText(methodName)) {
        console.error('boomtown.send(objectName, methodName, text): the object and the ' +
                      'method are names (texts); nothing was sent.');
        return false;
      }
      // An absent value reads as empty text.
      var value = (text === undefined || text === null) ? '' : String(text);
      Module.ccall('boomtown_page_send', null, ['number', 'string', 'string', 'string'],
                   [run, objectName, methodName, value]);
      return true;
    };
    api.uiRect = function(name) {
      if (!isText(name)) return null;
      var at = Module.ccall('boomtown_page_ui_rect', 'number', ['number', 'string'], [run, name]);
      if (!at) return null;
      var f = HEAPF32.subarray(at >> 2, (at >> 2) + 4);
      var box = canvas.getBoundingClientRect();
      var sx = canvas.width ? box.width / canvas.width : 1;
      var sy = canvas.height ? box.height / canvas.height : 1;
      return {x: box.left + f[0] * sx, y: box.top + f[1] * sy, width: f[2] * sx, height: f[3] * sy};
    };
    api.isActive = function(name) {
      if (!isText(name)) return false;
      return Module.ccall('boomtown_page_is_active', 'number', ['number', 'string'], [run, name]) != 0;
    };
    api.timeScale = function() {
      return Module.ccall('boomtown_page_time_scale', 'number', ['number'], [run]);
    };
    api.pref = function(key) {
      if (!isText(key)) return null;
      var at = Module.ccall('boomtown_page_pref', 'number', ['number', 'string'], [run, key]);
      return at ? UTF8ToString(at) : null;
    };
    api.running = true;
    for (var i = 0; i < early.length; ++i) api.send.apply(null, early[i]);
    if (typeof api.onstart == 'function') api.onstart();
  },

  boomtown_fit_canvas__deps: ['$Browser'],
  boomtown_fit_canvas: function() {
    var canvas = Module['canvas'];
    var ratio = Math.min(window.devicePixelRatio || 1, 2);
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width != w || canvas.height != h) Browser.setCanvasSize(w, h);
    return canvas.clientWidth ? canvas.width / canvas.clientWidth : 1;
  },

  boomtown_hide_canvas_cursor: function(hidden) {
    Module['canvas'].style.cursor = hidden ? 'none' : '';
  },

  boomtown_open_url: function(url) {
    // With noopener window.open returns null even when it opened: only a throw refuses.
    try {
      window.open(UTF8ToString(url), '_blank', 'noopener');
      return 1;
    } catch (e) {
      console.error('window.open refused the address: ' + e);
      return 0;
    }
  },

  boomtown_page_parameter: function(name, buffer, size) {
    var value = null;
    try {
      value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    } catch (e) {}
    if (value === null) return 0;
    stringToUTF8(value, buffer, size);
    return 1;
  },

  boomtown_browser_language: function(buffer, size) {
    var language = (typeof navigator != 'undefined' && navigator.language) || '';
    stringToUTF8(language, buffer, size);
  },
});

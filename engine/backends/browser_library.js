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
    var load = function() {
      try { FS.mkdirTree(dir); } catch (e) {}
      FS.mount(IDBFS, {}, dir);
      Module.boomtownStorage = {dir: dir, stored: null, busy: false};
      FS.syncfs(true, function(err) {
        if (err) {
          // Storing would replace what could not be read: this run keeps its changes to itself.
          Module.boomtownStorage.disabled = true;
          console.error('The saved data of this page cannot be read (' + err + '); the game ' +
                        'starts without it, and its changes are not stored, so that the saved ' +
                        'data is not replaced.');
        }
        Module.boomtownStorage.stored = boomtownStorageSignature(dir);
        Module['_boomtown_storage_loaded'](loaded, err ? 0 : 1);
      });
    };
    // One page at a time uses the saved data (as one process a data directory): every
    // store writes the whole folder, so a second tab would undo the first one's saves.
    // The lock is the browser's, held until the page goes away; a second tab waits.
    var locks = typeof navigator != 'undefined' && navigator.locks;
    if (!locks || typeof locks.request != 'function') {
      console.warn('This browser cannot tell other tabs of the game apart (no Web Locks): ' +
                   'with two tabs open, the last one to save wins.');
      load();
      return;
    }
    var waiting = setTimeout(function() {
      var text = 'Boomtown is open in another tab of this browser; it starts here once that ' +
                 'tab is closed.';
      console.warn(text);
      var api = window.boomtown;
      if (api && typeof api.onwait == 'function') api.onwait(text);
    }, 1000);
    locks.request('boomtown-data:' + dir, function() {
      clearTimeout(waiting);
      load();
      return new Promise(function() {});  // held for the page's life
    });
  },

  boomtown_store_changes__deps: ['$FS', '$boomtownStorageSignature'],
  boomtown_store_changes: function(path) {
    var state = Module.boomtownStorage;
    if (!state || state.busy || state.disabled) return;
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

  // Puts `texts` on the heap as UTF-8 (any character, NUL included, is kept: the game is
  // given each text's length, not a C string), calls use(addresses, lengths) and frees
  // them again. An allocation the heap refuses is a console error and nothing is called;
  // the answer is then `refused`.
  $boomtownWithTexts__deps: ['malloc', 'free'],
  $boomtownWithTexts: function(texts, use, refused) {
    var addresses = [], lengths = [];
    try {
      for (var i = 0; i < texts.length; ++i) {
        var length = lengthBytesUTF8(texts[i]);
        var at = _malloc(length + 1);
        if (!at) {
          console.error('boomtown: the game has no memory left for a text of ' + length +
                        ' bytes; nothing was passed on.');
          return refused;
        }
        addresses.push(at);
        lengths.push(length);
        stringToUTF8(texts[i], at, length + 1);
      }
      return use(addresses, lengths);
    } finally {
      addresses.forEach(function(at) { _free(at); });
    }
  },

  boomtown_install_page_api__deps: ['$boomtownWithTexts'],
  boomtown_install_page_api: function(run) {
    var api = window.boomtown = window.boomtown || {};
    var canvas = Module['canvas'];
    var early = api.early || [];
    api.early = [];
    var isText = function(value) { return typeof value == 'string'; };
    // The page's rules for a call (web/shell.html): names are texts, no text is too long,
    // only the bridge's methods on the bridge object.
    var checkCall = typeof api.checkCall == 'function' ? api.checkCall : function(o, m, text) {
      return {value: (text === undefined || text === null) ? '' : String(text)};
    };
    var describe = typeof api.describeCall == 'function' ? api.describeCall : function(o, m) {
      return o + '.' + m;
    };
    var active = function(name) {
      return boomtownWithTexts([name], function(at, length) {
        return Module['_boomtown_page_is_active'](run, at[0], length[0]) != 0;
      }, false);
    };
    api.send = function(objectName, methodName, text) {
      var checked = checkCall(objectName, methodName, text, true);
      if (checked.error) {
        console.error('boomtown.send: ' + checked.error + '; nothing was sent.');
        return false;
      }
      var label = describe(objectName, methodName, checked.value);
      var texts = [objectName, methodName, checked.value];
      var sent = boomtownWithTexts(texts, function(at, length) {
        if (!Module['_boomtown_page_is_active'](run, at[0], length[0])) {
          console.error('boomtown.send: ' + label + ' refused: no active object of that name; ' +
                        'nothing was sent.');
          return false;
        }
        Module['_boomtown_page_send'](run, at[0], length[0], at[1], length[1], at[2], length[2]);
        return true;
      }, false);
      if (sent) console.log('boomtown.send: ' + label + ' handed to the game');
      return sent;
    };
    api.uiRect = function(name) {
      if (!isText(name)) return null;
      var at = boomtownWithTexts([name], function(text, length) {
        return Module['_boomtown_page_ui_rect'](run, text[0], length[0]);
      }, 0);
      if (!at) return null;
      var f = HEAPF32.subarray(at >> 2, (at >> 2) + 4);
      var box = canvas.getBoundingClientRect();
      var sx = canvas.width ? box.width / canvas.width : 1;
      var sy = canvas.height ? box.height / canvas.height : 1;
      return {x: box.left + f[0] * sx, y: box.top + f[1] * sy, width: f[2] * sx, height: f[3] * sy};
    };
    api.transform = function(name) {
      if (!isText(name)) return null;
      var at = boomtownWithTexts([name], function(text, length) {
        return Module['_boomtown_page_transform'](run, text[0], length[0]);
      }, 0);
      if (!at) return null;
      var f = Array.prototype.slice.call(HEAPF32.subarray(at >> 2, (at >> 2) + 6));
      return {position: f.slice(0, 3), forward: f.slice(3, 6)};
    };
    api.isActive = function(name) {
      return isText(name) && active(name);
    };
    api.timeScale = function() {
      return Module['_boomtown_page_time_scale'](run);
    };
    // Frames the game has run: tests wait for frames, not for time.
    api.frames = function() {
      return Module['_boomtown_page_frames'](run);
    };
    api.pref = function(key) {
      if (!isText(key)) return null;
      return boomtownWithTexts([key], function(text, length) {
        var at = Module['_boomtown_page_pref'](run, text[0], length[0]);
        return at ? UTF8ToString(at) : null;
      }, null);
    };
    api.running = true;
    for (var i = 0; i < early.length; ++i) api.send.apply(null, early[i]);
    if (typeof api.onstart == 'function') api.onstart();
  },

  boomtown_fit_canvas__deps: ['$GLFW'],
  boomtown_fit_canvas: function() {
    var canvas = Module['canvas'];
    var ratio = Math.min(window.devicePixelRatio || 1, 2);
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width != w || canvas.height != h) {
      // Straight to the canvas and GLFW's window: emscripten's own resize path would size
      // a full-screen canvas to the screen's CSS pixels, against this one.
      canvas.width = w;
      canvas.height = h;
      if (GLFW.active) {
        GLFW.active.width = w;
        GLFW.active.height = h;
        GLFW.onWindowSizeChanged();
        GLFW.onFramebufferSizeChanged();
      }
    }
    return canvas.clientWidth ? canvas.width / canvas.clientWidth : 1;
  },

  // Whether the page is a phone's or a tablet's (the shell page decides: window.boomtown.mobile).
  boomtown_is_mobile_browser: function() {
    var api = window.boomtown;
    return api && api.mobile === true ? 1 : 0;
  },

  boomtown_take_touches__deps: ['$GLFW'],
  boomtown_take_touches: function() {
    var canvas = Module['canvas'];
    canvas.removeEventListener('touchmove', GLFW.onMousemove, true);
    canvas.removeEventListener('touchstart', GLFW.onMouseButtonDown, true);
    canvas.removeEventListener('touchcancel', GLFW.onMouseButtonUp, true);
    canvas.removeEventListener('touchend', GLFW.onMouseButtonUp, true);
  },

  boomtown_advert_changed: function(shown) {
    var api = window.boomtown;
    if (api && typeof api.onadvert == 'function') api.onadvert(shown != 0);
  },

  boomtown_page_failed: function(text) {
    var line = UTF8ToString(text);
    console.error(line);
    var api = window.boomtown;
    if (api && typeof api.onfail == 'function') api.onfail(line);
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

  // The renderer behind the page's WebGL context as the browser names it when asked
  // (WEBGL_debug_renderer_info: "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device ...))"),
  // else WebGL's own masked name; empty without a current context.
  boomtown_webgl_renderer__deps: ['$GL'],
  boomtown_webgl_renderer: function(buffer, size) {
    var name = '';
    try {
      var gl = GL.currentContext && GL.currentContext.GLctx;
      if (gl) {
        var info = gl.getExtension('WEBGL_debug_renderer_info');
        name = (info && gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) ||
               gl.getParameter(gl.RENDERER) || '';
      }
    } catch (e) {}
    stringToUTF8(String(name), buffer, size);
  },
});

// The page's side of Bistro Rush: loads the game program with a progress bar,
// and gives it the canvas, the pointer, Web Audio, localStorage and the page's
// visibility (the functions web/bistro_imports.js forwards to).
'use strict';
(function () {
  var canvas = document.getElementById('game');
  var status = document.getElementById('status');
  var bar = document.getElementById('progress-bar');

  function showMessage(text) {
    status.hidden = false;
    status.classList.add('failed');
    status.querySelector('.message').textContent = text;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage('Bistro Rush needs WebAssembly, which this browser does not offer or has switched off. ' +
                'Please open the page in a current browser.');
    return;
  }

  // ---- canvas size: the CSS box (inside the safe area) in device pixels
  var size = [1, 1];
  function measure() {
    var box = canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(box.width * ratio)), h = Math.max(1, Math.round(box.height * ratio));
    var resized = canvas.width !== w || canvas.height !== h;
    if (resized) {
      canvas.width = w;
      canvas.height = h;
    }
    size = [w, h];
    return resized;
  }
  measure();
  window.addEventListener('resize', function () { if (measure()) screenChanged(); });

  // ---- drawing
  var ctx = canvas.getContext('2d', { alpha: false });
  var strings = [''];
  var textCache = new Map(), glyphCache = new Map(), patternCache = new Map();
  var kMostCached = 600;
  var lastFrame = { rows: new Float32Array(0), strings: [''] };
  function lastItems() {
    var items = [], rows = lastFrame.rows, names = lastFrame.strings;
    for (var k = 0; k < rows.length; k += 16)
      items.push({ name: names[rows[k + 3]] || '', text: names[rows[k + 2]] || '', x: rows[k + 4], y: rows[k + 5],
                   width: rows[k + 6], height: rows[k + 7] });
    return items;
  }
  var warned = {};
  var TEXT_FONT = '"DejaVu Sans", "Noto Sans", Roboto, "Helvetica Neue", Arial, sans-serif, ' +
                  '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji"';
  var EMOJI_FONT = '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif';
  var kPointsPerLine = 1 / 1.164;  // a text font's em against its line height
  var kBoldShare = 0.03;           // lines at least this share of the screen are bold
  var kCornerShare = 0.25;         // rounded rectangles round this share of the shorter side
  var kPatternRepeats = 8, kPatternShade = 0.78;

  // Colours as the canvas takes them, made once per colour: a frame of a few
  // hundred items would otherwise build (and the canvas parse) as many strings.
  var colourNames = new Map();
  function rgb(r, g, b) {
    var R = Math.round(r * 255), G = Math.round(g * 255), B = Math.round(b * 255);
    var key = (R << 16) | (G << 8) | B, name = colourNames.get(key);
    if (name === undefined) {
      name = 'rgb(' + R + ',' + G + ',' + B + ')';
      if (colourNames.size >= kMostCached) colourNames.clear();
      colourNames.set(key, name);
    }
    return name;
  }
  // The canvas state last set, so an unchanged fill or alpha is not set again.
  var lastFill = null, lastAlpha = -1;
  function setFill(style) {
    if (style !== lastFill) ctx.fillStyle = lastFill = style;
  }
  function setAlpha(a) {
    if (a !== lastAlpha) ctx.globalAlpha = lastAlpha = a;
  }
  function remember(cache, key, value) {
    if (cache.size >= kMostCached) cache.clear();
    cache.set(key, value);
    return value;
  }
  function offscreen(w, h) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, Math.ceil(w));
    c.height = Math.max(1, Math.ceil(h));
    return c;
  }

  // A line of text drawn once in the browser's fonts, kept as a picture.
  function textPicture(text, lineHeight, bold, colour) {
    var key = lineHeight + '|' + bold + '|' + colour + '|' + text;
    var hit = textCache.get(key);
    if (hit) return hit;
    var font = (bold ? 'bold ' : '') + Math.max(1, Math.round(lineHeight * kPointsPerLine)) + 'px ' + TEXT_FONT;
    ctx.font = font;
    var width = Math.ceil(ctx.measureText(text).width) + 2;
    var c = offscreen(width, lineHeight);
    var g = c.getContext('2d');
    g.font = font;
    g.fillStyle = colour;
    g.textBaseline = 'middle';
    g.fillText(text, 1, lineHeight / 2);
    return remember(textCache, key, c);
  }

  // An emoji or symbol at a base size, tinted when its colour is not white.
  function glyphPicture(glyph, colour) {
    var key = colour + '|' + glyph;
    var hit = glyphCache.get(key);
    if (hit) return hit;
    var px = 96;
    ctx.font = px + 'px ' + EMOJI_FONT;
    var m = ctx.measureText(glyph);
    var c = offscreen(Math.max(1, m.width), px * 1.17);
    var g = c.getContext('2d');
    g.font = px + 'px ' + EMOJI_FONT;
    g.textBaseline = 'middle';
    g.fillText(glyph, 0, c.height / 2);
    if (colour !== 'rgb(255,255,255)') {
      g.globalCompositeOperation = 'multiply';
      g.fillStyle = colour;
      g.fillRect(0, 0, c.width, c.height);
      g.globalCompositeOperation = 'destination-in';
      g.fillText(glyph, 0, c.height / 2);
    }
    return remember(glyphCache, key, c);
  }

  // Vertical stripes or a checker board of two tones, a whole number of cells each way.
  function patternPicture(name, w, h, colour, r, g, b) {
    var key = name + '|' + w + 'x' + h + '|' + colour;
    var hit = patternCache.get(key);
    if (hit) return hit;
    var c = offscreen(w, h);
    var p = c.getContext('2d');
    var cellX = w / (2 * kPatternRepeats);
    var rows = Math.max(1, Math.round(h / cellX / 2) * 2), cellY = h / rows;
    p.fillStyle = colour;
    p.fillRect(0, 0, w, h);
    p.fillStyle = rgb(r * kPatternShade, g * kPatternShade, b * kPatternShade);
    for (var i = 0; i < 2 * kPatternRepeats; i++) {
      for (var j = 0; j < (name === 'checker' ? rows : 1); j++) {
        var odd = name === 'checker' ? (i + j) % 2 === 1 : i % 2 === 1;
        if (odd) p.fillRect(i * cellX, name === 'checker' ? j * cellY : 0, cellX, name === 'checker' ? cellY : h);
      }
    }
    return remember(patternCache, key, ctx.createPattern(c, 'repeat'));
  }

  function drawQuad(texture, x, y, w, h, rot, r, g, b, a, ox, oy, name) {
    if (w <= 0 || h <= 0) return;
    var colour = rgb(r, g, b);
    setAlpha(a);
    ctx.setTransform(1, 0, 0, 1, x, y);
    if (rot !== 0) ctx.rotate(-rot * Math.PI / 180);
    if (texture === '' || texture === 'shape:rect') {
      setFill(colour);
      ctx.fillRect(-w / 2, -h / 2, w, h);
    } else if (texture === 'shape:circle') {
      setFill(colour);
      ctx.beginPath();
      ctx.ellipse(0, 0, w / 2, h / 2, 0, 0, 2 * Math.PI);
      ctx.fill();
    } else if (texture === 'shape:round') {
      setFill(colour);
      ctx.beginPath();
      ctx.roundRect(-w / 2, -h / 2, w, h, Math.min(w, h) * kCornerShare);
      ctx.fill();
    } else if (texture.startsWith('glyph:')) {
      var pic = glyphPicture(texture.slice(6), colour);
      var scale = Math.min(w / pic.width, h / pic.height);
      var gw = pic.width * scale, gh = pic.height * scale;
      ctx.drawImage(pic, -gw / 2, -gh / 2, gw, gh);
    } else if (texture === 'pattern:stripes' || texture === 'pattern:checker') {
      var pw = Math.round(w), ph = Math.round(h);
      setFill(patternPicture(texture.slice(8), pw, ph, colour, r, g, b));
      // Texture v runs up the screen: a positive y offset moves the pattern down.
      var sx = -pw / 2 - (ox - Math.floor(ox)) * pw, sy = -ph / 2 + (oy - Math.floor(oy)) * ph;
      ctx.translate(sx, sy);
      ctx.fillRect(-sx - pw / 2, -sy - ph / 2, pw, ph);
    } else {
      if (!warned[texture]) {
        warned[texture] = true;
        console.warn('Unknown texture "' + texture + '" on object "' + name + '": drawn as a plain rectangle');
      }
      setFill(colour);
      ctx.fillRect(-w / 2, -h / 2, w, h);
    }
  }

  // Pictures are cached by size, so sizes are rounded as the desktop rounds them:
  // exact up to 64 pixels, then to 2 and above 256 to 4 pixels. Text that grows or
  // pulses reuses a handful of pictures instead of making one a frame.
  function sizeBucket(px) {
    px = Math.max(1, Math.round(px));
    var step = px <= 64 ? 1 : px <= 256 ? 2 : 4;
    return Math.max(1, Math.floor((px + step / 2) / step) * step);
  }

  // Lines stacked downwards, the block centred on y, each line placed by the alignment in its box.
  function drawText(text, x, y, w, h, rot, r, g, b, a, align, screenHeight) {
    var lineHeight = Math.round(h);
    if (text === '' || lineHeight <= 0) return;
    var bold = lineHeight >= kBoldShare * screenHeight;
    var colour = rgb(r, g, b);
    var lines = text.split('\n');
    var box = Math.round(Math.max(0, w));
    setAlpha(a);
    ctx.setTransform(1, 0, 0, 1, x, y);
    if (rot !== 0) ctx.rotate(-rot * Math.PI / 180);
    var top = Math.round(-lines.length * lineHeight / 2);
    for (var i = 0; i < lines.length; i++) {
      if (lines[i] === '') continue;
      var bucket = sizeBucket(lineHeight);
      var pic = textPicture(lines[i], bucket, bold, colour);
      var scale = lineHeight / bucket, width = pic.width * scale;
      var left = align === 0 ? -box / 2 : align === 2 ? box / 2 - width : -width / 2;
      ctx.drawImage(pic, Math.round(left), top + i * lineHeight, width, lineHeight);
    }
  }

  function draw(heap, base, count, r, g, b, screenWidth, screenHeight) {
    var started = performance.now();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    // A resized canvas forgets its state: set everything afresh each frame.
    lastFill = null;
    lastAlpha = -1;
    setAlpha(1);
    setFill(rgb(r, g, b));
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    // Kept as numbers; read back as items only when asked (window.bistro.find).
    lastFrame = { rows: heap.slice(base, base + count * 16), strings: strings };
    for (var i = 0; i < count; i++) {
      var k = base + i * 16;
      var texture = strings[heap[k + 1]] || '', text = strings[heap[k + 2]] || '', name = strings[heap[k + 3]] || '';
      var x = heap[k + 4], y = heap[k + 5], w = heap[k + 6], h = heap[k + 7], rot = heap[k + 8];
      var cr = heap[k + 9], cg = heap[k + 10], cb = heap[k + 11], ca = heap[k + 12];
      if (ca <= 0) continue;
      if (heap[k] === 1) drawText(text, x, y, w, h, rot, cr, cg, cb, ca, heap[k + 15], screenHeight);
      else drawQuad(texture, x, y, w, h, rot, cr, cg, cb, ca, heap[k + 13], heap[k + 14], name);
    }
    stats.frames++;
    stats.drawnSize = [screenWidth, screenHeight];
    keep(stats.canvasMs, performance.now() - started);
    if (stats.firstFrameMs === null) {
      stats.firstFrameMs = performance.now();
      status.hidden = true;
      keepForOffline();
    }
  }

  // ---- input: pointer events, the primary pointer only, in canvas pixels
  var kinds = { mouse: { down: 1, up: 2, move: 3 }, touch: { down: 4, move: 5, up: 6 } };  // WebEventKind
  var events = [];
  var held = null;
  var audioStarted = false;
  function where(e) {
    var box = canvas.getBoundingClientRect();
    return [(e.clientX - box.left) * canvas.width / box.width, (e.clientY - box.top) * canvas.height / box.height];
  }
  function push(kind, id, at) { events.push(kind, id, at[0], at[1]); }
  function kindOf(e) { return e.pointerType === 'mouse' ? kinds.mouse : kinds.touch; }
  canvas.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    if (!e.isPrimary || held !== null) return;
    held = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
    push(kindOf(e).down, e.pointerId, where(e));
    sound.start();
  });
  canvas.addEventListener('pointermove', function (e) {
    if (!e.isPrimary) return;
    if (held === e.pointerId) push(kindOf(e).move, e.pointerId, where(e));
    else if (held === null && e.pointerType === 'mouse') push(kinds.mouse.move, e.pointerId, where(e));
  });
  function lift(e) {
    if (held !== e.pointerId) return;
    held = null;
    push(kindOf(e).up, e.pointerId, where(e));
  }
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  // No scrolling, zooming, text selection or long-press menu while playing.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick', 'contextmenu', 'selectstart'].forEach(function (t) {
    document.addEventListener(t, function (e) { e.preventDefault(); }, { passive: false });
  });
  window.addEventListener('keydown', function (e) {
    if (e.key === 'Escape') events.push(7, 0, 0, 0);
  });
  function takeEvents(heap, out, maxEvents) {
    var n = Math.min(maxEvents, events.length / 4);
    for (var i = 0; i < n * 4; i++) heap[out + i] = events[i];
    events.splice(0, n * 4);
    return n;
  }

  // ---- the page being hidden pauses the game and its sound
  var hidden = false;
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) hidden = true;
    sound.visible(!document.hidden);
  });
  function takeHidden() {
    var was = hidden;
    hidden = false;
    return was ? 1 : 0;
  }

  // ---- the screen turned or resized, and a phone held sideways
  // A game pauses whenever its screen changes: the player's hands are busy with
  // the phone, and the kitchen has just moved under their finger. The program
  // lays every scene out again for the new size on its next frame. A phone on
  // its side (a short, touch-only screen) shows a note over the paused game.
  var turnScreen = document.getElementById('turn');
  var sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 500px)');
  function askForPause() { hidden = true; }
  function showTurnScreen() {
    if (sideways.matches && turnScreen.hidden) askForPause();
    turnScreen.hidden = !sideways.matches;
  }
  function screenChanged() {
    askForPause();
    showTurnScreen();
  }
  if (sideways.addEventListener) sideways.addEventListener('change', showTurnScreen);
  showTurnScreen();

  // ---- the Back gesture: Escape's job, and leaving only from the main menu
  // While Back means something in the game (pause, resume, back to the menu),
  // the page keeps a history entry of its own on top; a Back gesture takes it
  // off, the game steps back and the entry goes on again. On the main menu the
  // entry is taken away, so Back leaves the page as on any other.
  var backGuard = { onTop: false, removing: false };
  function setBackWanted(wanted) {
    if (backGuard.removing) return;
    if (wanted && !backGuard.onTop) {
      history.pushState({ bistroBack: true }, '');
      backGuard.onTop = true;
    } else if (!wanted && backGuard.onTop) {
      backGuard.removing = true;
      history.back();
    }
  }
  window.addEventListener('popstate', function () {
    var wasOnTop = backGuard.onTop, removing = backGuard.removing;
    backGuard.onTop = false;
    backGuard.removing = false;
    if (wasOnTop && !removing) events.push(7, 0, 0, 0);  // WebEventKind::Back
  });

  // ---- sound: Web Audio, started by the first touch (browsers allow nothing earlier)
  var sound = (function () {
    var context = null, out = null, clips = {}, buffers = {}, sources = {}, masterVolume = 1;
    function buffer(id) {
      if (!buffers[id] && clips[id]) {
        var c = clips[id];
        var b = context.createBuffer(1, c.samples.length, c.rate);
        b.copyToChannel(c.samples, 0);
        buffers[id] = b;
      }
      return buffers[id];
    }
    function startVoice(s) {
      var b = buffer(s.clip);
      if (!b) return;
      var node = context.createBufferSource(), gain = context.createGain();
      node.buffer = b;
      node.loop = s.loop;
      gain.gain.value = s.volume;
      node.connect(gain).connect(out);
      node.start();
      s.node = node;
      s.gain = gain;
    }
    function stopVoice(s) {
      if (s && s.node) { try { s.node.stop(); } catch (ignored) {} s.node = null; }
    }
    return {
      start: function () {
        if (!context) {
          var Context = window.AudioContext || window.webkitAudioContext;
          if (!Context) return;
          context = new Context();
          out = context.createGain();
          out.gain.value = masterVolume;
          out.connect(context.destination);
          // The music asked for before the first touch starts now.
          Object.keys(sources).forEach(function (id) { if (sources[id].loop) startVoice(sources[id]); });
        }
        if (context.state === 'suspended' && !document.hidden) context.resume();
      },
      visible: function (shown) {
        if (!context) return;
        if (shown) context.resume(); else context.suspend();
      },
      clip: function (id, samples, rate) { clips[id] = { samples: samples, rate: rate }; },
      play: function (sourceId, clipId, loop, volume) {
        if (sourceId >= 0) {
          stopVoice(sources[sourceId]);
          sources[sourceId] = { clip: clipId, loop: loop, volume: volume, node: null, gain: null };
          if (context) startVoice(sources[sourceId]);
          return;
        }
        if (context && context.state === 'running') startVoice({ clip: clipId, loop: false, volume: volume });
      },
      stop: function (sourceId) { stopVoice(sources[sourceId]); delete sources[sourceId]; },
      volume: function (sourceId, volume) {
        var s = sources[sourceId];
        if (!s) return;
        s.volume = volume;
        if (s.gain) s.gain.gain.value = volume;
      },
      master: function (volume) {
        masterVolume = volume;
        if (out) out.gain.value = volume;
      },
      state: function () { return context ? context.state : 'not started'; },
      started: function () { return context !== null; },
    };
  })();

  // ---- the preference store: localStorage, every write stored before it returns.
  // A write the browser refuses (storage full, switched off) waits here, and is
  // tried again with the next one and when the page is hidden or closed.
  var store = (function () {
    var keys = [], waiting = new Map();  // key -> the latest value not stored yet
    function storage() { try { return window.localStorage; } catch (e) { return null; } }
    // Every waiting write or none: a refused one puts back what the others replaced.
    function storeWaiting() {
      var s = storage(), done = [];
      if (!s) return waiting.size;
      try {
        waiting.forEach(function (value, key) { done.push([key, s.getItem(key)]); s.setItem(key, value); });
        waiting.clear();
      } catch (e) {
        done.reverse().forEach(function (d) {
          try { if (d[1] === null) s.removeItem(d[0]); else s.setItem(d[0], d[1]); } catch (ignored) {}
        });
      }
      return waiting.size;
    }
    return {
      count: function () {
        var s = storage();
        keys = [];
        if (s) for (var i = 0; i < s.length; i++) keys.push(s.key(i));
        return keys.length;
      },
      key: function (i) { return keys[i] || ''; },
      value: function (i) { var s = storage(); return (s && s.getItem(keys[i])) || ''; },
      put: function (key, value) { waiting.set(key, value); },
      commit: storeWaiting,
      // Once everything waiting is stored, a line still saying it waits goes.
      retry: function () {
        if (waiting.size > 0 && storeWaiting() === 0) showNotice('', 0);
      },
    };
  })();
  document.addEventListener('visibilitychange', function () { if (document.hidden) store.retry(); });
  window.addEventListener('pagehide', function () { store.retry(); });

  // ---- a line for the player over the game: what the game can't do for them
  var notice = document.getElementById('notice'), noticeTimer = null;
  function showNotice(text, seconds) {
    clearTimeout(noticeTimer);
    notice.textContent = text;
    notice.hidden = text === '';
    if (text !== '' && seconds > 0) noticeTimer = setTimeout(function () { notice.hidden = true; }, seconds * 1000);
  }

  // ---- vibration: the Vibration API, on a device with a touch screen to buzz
  // (desktop browsers offer the call but have no motor behind it)
  var vibration = {
    can: function () {
      return typeof navigator.vibrate === 'function' && (navigator.maxTouchPoints || 0) > 0;
    },
    vibrate: function (milliseconds) {
      window.bistro.vibrated.push(milliseconds);
      try { navigator.vibrate(milliseconds); } catch (ignored) {}
    },
  };

  // ---- a first visit's comfort settings, taken from the browser's own: less
  // motion when it asks for reduced motion, larger text when its font size is set
  // above the usual 16 px. Written before the game reads its store, only for
  // settings the player has never stored.
  function prefersLargerText() {
    var px = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    return px >= 16 * 1.2;
  }
  function prefersReducedMotion() {
    return !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
  }
  function writeComfortDefaults() {
    var s;
    try { s = window.localStorage; } catch (e) { return; }
    if (!s) return;
    [['LargerTextState', prefersLargerText()], ['ReducedMotionState', prefersReducedMotion()]].forEach(function (d) {
      var key = 'bistro-rush/' + d[0];
      try { if (s.getItem(key) === null) s.setItem(key, 'int:' + (d[1] ? 1 : 0)); } catch (ignored) {}
    });
  }
  writeComfortDefaults();

  // ---- figures for the browser test and for anyone curious (window.bistro)
  // frameMs: the main-thread time of the latest frames; drawnMs: of those that drew;
  // canvasMs: the part of those spent in the canvas calls. passed: frames passed unrun
  // (nothing was due, no input came); stillRun: how many in a row, up to the latest.
  // drawnSize: the screen size the last drawn frame was laid out for.
  var stats = { frames: 0, steps: 0, firstFrameMs: null, frameMs: [], drawnMs: [], canvasMs: [],
                passed: 0, stillRun: 0, drawnSize: [0, 0] };
  function keep(list, ms) {
    list.push(ms);
    if (list.length > 600) list.shift();
  }
  function frameDone(ms, drew, passed) {
    stats.steps++;
    if (passed) stats.passed++;
    stats.stillRun = passed ? stats.stillRun + 1 : 0;
    keep(stats.frameMs, ms);
    if (drew) keep(stats.drawnMs, ms);
  }

  window.bistro = {
    stats: stats,
    sound: function () { return sound.state(); },
    // What the last drawn frame shows: the items of an object, in canvas pixels.
    names: function () { return lastItems().map(function (it) { return it.name; }); },
    find: function (name) { return lastItems().filter(function (it) { return it.name === name; }); },
    texts: function () { return lastItems().filter(function (it) { return it.text !== ''; }); },
    // The line shown over the game, or '' when none is.
    notice: function () { return notice.hidden ? '' : notice.textContent; },
    log: [],
    // Every buzz the game asked for, in milliseconds.
    vibrated: [],
    // "waiting" until the first frame, "caching" while the service worker keeps
    // this build's files, then "ready" (or "unsupported", or "failed: why").
    offline: 'waiting',
  };

  // ---- offline: the service worker (sw.js) keeps this build's files
  // Registered once the game shows, so it never competes with the first load.
  // A newer build's worker is let in at once: this page has loaded everything it
  // needs, and the next visit starts the new build.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) {
      window.bistro.offline = 'unsupported';
      return;
    }
    window.bistro.offline = 'caching';
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      function letIn(worker) {
        if (!worker) return;
        function ask() { if (worker.state === 'installed' && navigator.serviceWorker.controller) worker.postMessage('take-over'); }
        worker.addEventListener('statechange', ask);
        ask();
      }
      letIn(registration.waiting || registration.installing);
      registration.addEventListener('updatefound', function () { letIn(registration.installing); });
      return navigator.serviceWorker.ready;
    }).then(function () {
      window.bistro.offline = 'ready';
    }).catch(function (e) {
      window.bistro.offline = 'failed: ' + e.message;
      console.warn('Bistro Rush will not start without a network: the service worker was refused (' + e.message + ')');
    });
  }

  // ---- loading the program: the wasm is compiled while it downloads
  // index.html preloads bistro.wasm and bistro.js, so both come in while this
  // script runs; the build writes the wasm's size into the page for the bar.
  var wasmBytes = Number(document.getElementById('progress').getAttribute('data-wasm-bytes')) || 0;
  function progress(share) { bar.style.width = Math.round(Math.min(1, share) * 100) + '%'; }
  // The response with its bytes counted into the bar as they arrive.
  function counted(response) {
    if (!response.body || !wasmBytes || typeof TransformStream !== 'function') return response;
    var got = 0;
    var body = response.body.pipeThrough(new TransformStream({
      transform: function (chunk, out) {
        got += chunk.length;
        progress(got / wasmBytes);
        out.enqueue(chunk);
      },
    }));
    return new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
  }
  function compileProgram(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      if (typeof WebAssembly.compileStreaming === 'function') return WebAssembly.compileStreaming(counted(response));
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    });
  }

  var args = [];
  new URLSearchParams(location.search).forEach(function (value, name) {
    if (name === 'scene' || name === 'seed' || name === 'set-pref') args.push('--' + name, value);
  });

  window.Module = {
    arguments: args,
    canvas: canvas,
    bistro: {
      canvasSize: function () { return size; },
      strings: strings,
      resetStrings: function () { strings.length = 1; textCache.clear(); glyphCache.clear(); },
      draw: draw,
      takeEvents: takeEvents,
      takeHidden: takeHidden,
      sound: sound,
      vibration: vibration,
      store: store,
      notice: showNotice,
      frameDone: frameDone,
      backWanted: setBackWanted,
    },
    print: function (line) { console.log(line); window.bistro.log.push(line); },
    // A program that stops before its first frame (a bad address option, a broken
    // scene file) says why on the page too, not only on the console.
    printErr: function (line) {
      console.error(line);
      if (stats.firstFrameMs === null) showMessage(line);
    },
    onAbort: function (what) { showMessage('The game stopped: ' + what); },
    // The program's own loader would fetch the wasm only once bistro.js has run.
    instantiateWasm: function (imports, done) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { done(instance, module); });
      }).catch(function (e) {
        showMessage('Could not load the game (' + e.message + '); reload the page to try again.');
      });
      return {};
    },
  };
  var compiled = compileProgram('bistro.wasm');
  compiled.catch(function (e) { showMessage('Could not load the game (' + e.message + '); reload the page to try again.'); });
  var script = document.createElement('script');
  script.src = 'bistro.js';
  script.onerror = function () { showMessage('Could not load bistro.js; reload the page to try again.'); };
  document.body.appendChild(script);
})();

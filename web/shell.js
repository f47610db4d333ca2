// Starts the app in the page: fonts, the wasm module and its packed movies, then the
// frame loop, pointer input, activation, sound and the driver hook (window.eqDriver).
'use strict';
(function () {
  const canvas = document.getElementById('stage');
  const status = document.getElementById('status');
  const params = new URLSearchParams(location.hash.slice(1));
  const args = [];
  if (params.has('driver')) args.push('--driver');
  if (params.get('ads') === 'demo') args.push('--ads=demo');
  if (params.get('movie')) args.push('--movie=' + params.get('movie'));

  // The faces the art names, shipped beside the page; SVG pieces with text get the ones
  // they name embedded.
  const faces = [
    ['DejaVu Sans', 'normal', 'DejaVuSans'], ['DejaVu Sans', 'bold', 'DejaVuSans-Bold'],
    ['DejaVu Serif', 'normal', 'DejaVuSerif'], ['DejaVu Serif', 'bold', 'DejaVuSerif-Bold'],
  ];
  function base64(buffer) {
    const bytes = new Uint8Array(buffer);
    let s = '';
    for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return btoa(s);
  }
  async function loadFonts() {
    const css = [];
    await Promise.all(faces.map(async ([family, weight, file]) => {
      const response = await fetch('fonts/' + file + '.woff2');
      if (!response.ok) throw new Error('fonts/' + file + '.woff2: ' + response.status);
      const buffer = await response.arrayBuffer();
      const face = new FontFace(family, buffer, {weight: weight});
      document.fonts.add(await face.load());
      css.push({family: family, rule: '@font-face{font-family:"' + family + '";font-weight:' + weight +
               ';src:url(data:font/woff2;base64,' + base64(buffer) + ') format("woff2")}'});
    }));
    return css;
  }

  // --- frames: one tick when the app asks, on an animation frame or after a delay ------
  let timer = 0, frameRequested = false;
  function schedule(delay) {
    if (timer) { clearTimeout(timer); timer = 0; }
    if (delay === -1) {
      if (!frameRequested) { frameRequested = true; requestAnimationFrame(onFrame); }
    } else if (delay >= 0) {
      timer = setTimeout(() => { timer = 0; tick(); }, delay);
    }
  }
  function onFrame() { frameRequested = false; tick(); }
  let firstFrame = true;
  function tick() {
    const t0 = performance.now();
    const next = Module._eq_web_tick();
    const t1 = performance.now();
    if (window.eqFrameTimes) window.eqFrameTimes.push(t1 - t0);
    if (firstFrame) {
      firstFrame = false;
      window.eqFirstFrameMs = Math.round(t1);  // from the start of the page's navigation
      status.remove();
      console.log('first frame presented after ' + window.eqFirstFrameMs + ' ms');
    }
    schedule(next);
  }
  function wake() { schedule(-1); }

  function resize() {
    const r = canvas.getBoundingClientRect();
    Module._eq_web_resize(r.width, r.height, window.devicePixelRatio || 1);
    wake();
  }

  // --- input: pointer events, so touch and mouse are one path -------------------------
  let audioStarted = false, touchSeen = false;
  function place(e) {
    const r = canvas.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top];
  }
  function send(kind, e) {
    if (!window.eqReady) return;  // nothing reaches the app before it runs
    const [x, y] = place(e);
    Module._eq_web_pointer(kind, x, y, e.pointerType === 'touch' || e.pointerType === 'pen' ? 1 : 0);
    wake();
  }
  canvas.addEventListener('pointerdown', (e) => {
    if (!window.eqReady || !e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
    e.preventDefault();
    canvas.setPointerCapture(e.pointerId);
    firstGesture(e);
    send(1, e);
  });
  canvas.addEventListener('pointermove', (e) => { if (e.isPrimary) send(0, e); });
  canvas.addEventListener('pointerup', (e) => {
    if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
    window.eqLastTapMs = performance.now();
    send(2, e);
  });
  // The wheel over the stage: a notch a step, as on the desktop (pixel deltas count 100 a
  // notch, line deltas 3), and never a page scroll. A pinch on a touchpad comes as a wheel
  // with ctrl held: zoom stays off, and nothing reaches the app.
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    if (!window.eqReady || e.ctrlKey) return;
    const mode = e.deltaMode;  // read first: some browsers then give lines rather than pixels
    const notches = mode === 1 ? e.deltaY / 3 : mode === 2 ? e.deltaY : e.deltaY / 100;
    if (!notches) return;
    const [x, y] = place(e);
    Module._eq_web_wheel(x, y, notches);
    wake();
  }, {passive: false});
  canvas.addEventListener('pointercancel', (e) => { if (e.isPrimary) send(3, e); });
  canvas.addEventListener('pointerleave', (e) => { if (e.isPrimary && e.pointerType === 'mouse') send(3, e); });
  for (const type of ['contextmenu', 'touchstart', 'touchmove', 'gesturestart', 'dblclick'])
    canvas.addEventListener(type, (e) => e.preventDefault(), {passive: false});

  // --- activation: hidden or unfocused is in the background ---------------------------
  let focused = true;
  function activity() {
    if (!window.eqReady) return;
    Module._eq_web_active(!document.hidden && focused ? 1 : 0);
    if (!document.hidden) acquireWakeLock();
    wake();
  }
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && window.eqReady) Module._eq_web_page_hidden();
    activity();
  });
  window.addEventListener('blur', () => { focused = false; activity(); });
  window.addEventListener('focus', () => { focused = true; activity(); });
  window.addEventListener('pagehide', () => {
    if (window.eqReady) Module._eq_web_page_hidden();
    focused = false;
    activity();
  });
  window.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && window.eqReady) {
      Module._eq_web_escape_key();
      wake();
    }
  });

  // --- device services -----------------------------------------------------------------
  let keepAwake = false, wakeLock = null;
  function acquireWakeLock() {
    if (!keepAwake || wakeLock || !navigator.wakeLock || document.hidden) return;
    navigator.wakeLock.request('screen').then((lock) => {
      wakeLock = lock;
      lock.addEventListener('release', () => { wakeLock = null; });
    }, () => {});
  }
  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
  }
  // A phone or tablet plays fullscreen in landscape where the browser allows it.
  function firstGesture(e) {
    if (!audioStarted) startAudio();
    if (e.pointerType === 'touch' && !touchSeen) {
      touchSeen = true;
      const root = document.documentElement;
      if (root.requestFullscreen && !document.fullscreenElement)
        root.requestFullscreen({navigationUI: 'hide'}).then(lockLandscape, () => {});
    }
  }

  // --- sound: the mixer through Web Audio, started by the first tap -------------------
  let audio = null, audioIdle = true, suspendTimer = 0;
  function startAudio() {
    audioStarted = true;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || params.has('driver')) return;
    try {
      audio = new Context({sampleRate: 44100});
    } catch (err) {
      audio = new Context();
    }
    const frames = 2048;
    const node = audio.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = (ev) => {
      const left = ev.outputBuffer.getChannelData(0), right = ev.outputBuffer.getChannelData(1);
      const ptr = Module._eq_web_audio_render(left.length) >> 2;
      const mixed = Module.HEAPF32;
      for (let i = 0; i < left.length; ++i) {
        left[i] = mixed[ptr + 2 * i];
        right[i] = mixed[ptr + 2 * i + 1];
      }
    };
    node.connect(audio.destination);
    if (audioIdle) audio.suspend();
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: (line) => console.log(line),
    // The platform's log: errors as console errors, the rest as plain lines.
    printErr: (line) => (/^\[error\]/.test(line) ? console.error(line) : console.log(line)),
    eqKeepAwake: (on) => {
      keepAwake = on;
      if (on) acquireWakeLock();
      else if (wakeLock) wakeLock.release().catch(() => {});
    },
    eqLandscape: () => { if (document.fullscreenElement) lockLandscape(); },
    eqAudioRunning: () => audio !== null && audio.state === 'running',
    // Sound sleeps a second after the last channel ends, so a still screen costs nothing.
    // Pieces of art finished decoding: a frame waiting for them is drawn.
    eqArtArrived: () => {
      Module._eq_web_art_arrived();
      if (window.eqReady) wake();
    },
    // A hosted movie's first frame is on the page: from the last tap to it (tests/web/measure.mjs).
    eqShown: (movie) => {
      const at = performance.now();
      (window.eqShown = window.eqShown || []).push({movie: movie, at: at, sinceTap: at - (window.eqLastTapMs || 0)});
    },
    eqAudioIdle: (idle) => {
      audioIdle = idle;
      if (!audio) return;
      clearTimeout(suspendTimer);
      if (idle) suspendTimer = setTimeout(() => { if (audioIdle) audio.suspend(); }, 1000);
      else audio.resume();
    },
    postRun: [async () => {
      mark('main done');
      await Module.eqArtSettled();  // the root movie's art, wanted by the backend
      mark('art decoded');
      // A line runs once the art asked for so far is decoded, so a screen it draws or shoots
      // is whole; the reply is a promise.
      window.eqDriver = async (line) => {
        await Module.eqArtSettled();
        return Module.ccall('eq_web_driver', 'string', ['string'], [String(line)]);
      };
      window.eqRenderStats = () => JSON.parse(Module.ccall('eq_web_render_stats', 'string', [], []));
      // The records the storage service keeps: eqRecord(name, key) reads, with a JSON value it writes out.
      window.eqRecord = (name, key, json) =>
        Module.ccall('eq_web_record', 'string', ['string', 'string', 'string'], [name, key, json || '']);
      new ResizeObserver(resize).observe(canvas);
      // Browser zoom and a move to a screen of another pixel density change the ratio alone.
      window.addEventListener('resize', resize);
      const watchRatio = () => {
        matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
            .addEventListener('change', () => { resize(); watchRatio(); }, {once: true});
      };
      watchRatio();
      resize();
      window.eqReady = true;
      if (document.hidden || !focused) activity();  // it went to the background while loading
    }],
  };

  // When each start-up step ended, from the start of the navigation (tests/web/measure.mjs).
  const marks = window.eqStartMarks = {};
  const mark = (name) => { marks[name] = Math.round(performance.now()); };
  Module.preRun = [() => mark('module loaded')];
  loadFonts().then((css) => {
    mark('fonts loaded');
    Module.eqFontFaces = css;
    const script = document.createElement('script');
    script.src = 'escape-quartet.js';
    document.body.appendChild(script);
  }, (err) => {
    status.textContent = 'The game could not be loaded: ' + err.message;
    console.error('fonts: ' + err.message);
  });
})();

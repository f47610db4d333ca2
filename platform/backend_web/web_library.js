// The page's half of the web backend: canvases, art, text, pixels, device services and
// local storage, called from C++ (declarations in web_api.h). The page's own start-up,
// input, frames and sound live in web/shell.js.
var EqWebLibrary = {
  $EQW: {
    canvases: [null],  // 0: the stage canvas, set by the shell
    freeIds: [],
    pieces: [],        // SVG pieces by handle: {file, id, box, state, need, img}
    queue: [],         // handles waiting to be decoded
    decoding: 0,       // decodes under way
    settledWaiters: [],  // resolves for Module.eqArtSettled
    arrivalSoon: false,
    asked: 0,          // pieces asked for so far: their order among equals
    docs: {},          // parsed SVG documents by file, while any of their pieces is held
    fontFaces: [],     // {family, rule}: @font-face rules embedded into SVG pieces that hold text
    shots: {},         // driver screenshots: path -> PNG data URL
    textWarned: false,
    contexts: [],      // each canvas's 2D context, looked up once
    ctx: function (id) { return EQW.contexts[id] || (EQW.contexts[id] = EQW.canvases[id].getContext('2d')); },
    rgba: function (r, g, b, a) {
      var c = function (v) { return Math.max(0, Math.min(255, Math.round(v * 255))); };
      return 'rgba(' + c(r) + ',' + c(g) + ',' + c(b) + ',' + Math.max(0, Math.min(1, a)) + ')';
    },
    // The piece as a standalone SVG: the document's defs, then the element inside its
    // ancestors' transforms, cut to its box.
    pieceSvg: function (file, id, x, y, w, h) {
      var doc = EQW.docs[file];
      if (!doc) {
        var text = FS.readFile(file, {encoding: 'utf8'});
        doc = EQW.docs[file] = new DOMParser().parseFromString(text, 'image/svg+xml');
      }
      var root = doc.documentElement;
      var ser = new XMLSerializer();
      if (doc.eqDefs === undefined) {
        doc.eqDefs = '';
        var defs = root.getElementsByTagName('defs');
        for (var i = 0; i < defs.length; ++i) doc.eqDefs += ser.serializeToString(defs[i]);
      }
      var body = doc.eqDefs;
      var el = id ? doc.getElementById(id) : null;
      if (id && !el) return null;
      if (!el) {
        for (var n = root.firstChild; n; n = n.nextSibling) {
          if (n.nodeType === 1 && n.localName !== 'defs') body += ser.serializeToString(n);
        }
      } else {
        var inner = ser.serializeToString(el);
        for (var p = el.parentNode; p && p !== root; p = p.parentNode) {
          var t = p.getAttribute && p.getAttribute('transform');
          if (t) inner = '<g transform="' + t + '">' + inner + '</g>';
        }
        body += inner;
      }
      var style = /<(text|tspan)\b/.test(body) ? EQW.faceRules(body) : '';
      return '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="' + w +
             '" height="' + h + '" viewBox="' + x + ' ' + y + ' ' + w + ' ' + h + '" preserveAspectRatio="none">' +
             style + body + '</svg>';
    },
    // The @font-face rules of the families a piece names (all of them if it names none),
    // so each piece carries only the faces it draws with.
    faceRules: function (body) {
      var named = EQW.fontFaces.filter(function (f) { return body.indexOf(f.family) >= 0; });
      var faces = named.length ? named : EQW.fontFaces;
      return faces.length ? '<style>' + faces.map(function (f) { return f.rule; }).join('') + '</style>' : '';
    },
    // Decoding takes the page's one thread, tens of milliseconds a piece. What a frame waits
    // for or the player can reach next goes first, a few at a time; the rest of a movie one
    // at a time when the page is idle, so frames and taps keep their turn.
    kDecodesAtOnce: 3,
    kLater: 2,
    idleAsked: false,
    pump: function () {
      while (EQW.queue.length) {
        var best = EQW.mostPressing();
        var piece = EQW.pieces[EQW.queue[best]];
        // (unless something waits for the queue to empty: then the rest goes at full pace too)
        if (piece.need >= EQW.kLater && !EQW.settledWaiters.length) {
          if (EQW.decoding > 0 || EQW.idleAsked) break;
          if (window.requestIdleCallback) {
            EQW.idleAsked = true;
            requestIdleCallback(EQW.pumpLater, {timeout: 1000});
            break;
          }
        } else if (EQW.decoding >= EQW.kDecodesAtOnce) {
          break;
        }
        EQW.queue.splice(best, 1);
        EQW.decode(piece);
      }
      if (EQW.decoding === 0 && EQW.queue.length === 0) {
        var waiters = EQW.settledWaiters;
        EQW.settledWaiters = [];
        waiters.forEach(function (w) { w(); });
      }
    },
    // The queue's index of the piece to decode next: most pressing, then first asked for.
    mostPressing: function () {
      var best = 0;
      for (var i = 1; i < EQW.queue.length; ++i) {
        var a = EQW.pieces[EQW.queue[i]], b = EQW.pieces[EQW.queue[best]];
        if (a.need < b.need || (a.need === b.need && a.asked < b.asked)) best = i;
      }
      return best;
    },
    // One piece of the rest, from an idle callback.
    pumpLater: function () {
      EQW.idleAsked = false;
      if (EQW.decoding === 0 && EQW.queue.length) EQW.decode(EQW.pieces[EQW.queue.splice(EQW.mostPressing(), 1)[0]]);
      EQW.pump();
    },
    decode: function (piece) {
      var svg = null;
      try {
        svg = EQW.pieceSvg(piece.file, piece.id, piece.box[0], piece.box[1], piece.box[2], piece.box[3]);
        if (svg === null) console.warn('svg art: ' + piece.file + ': no element with id \'' + piece.id + '\'; it draws nothing');
      } catch (e) {
        console.warn('svg art: ' + piece.file + ': cannot be read (' + e + '); its pieces draw nothing');
      }
      if (svg === null) {
        piece.state = 'failed';
        EQW.arrived();
        return;
      }
      piece.state = 'decoding';
      ++EQW.decoding;
      var img = new Image();
      var url = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
      img.src = url;
      var done = function (ok) {
        URL.revokeObjectURL(url);  // the decoded image keeps what it needs
        --EQW.decoding;
        if (piece.state === 'decoding') {
          piece.state = ok ? 'ready' : 'failed';
          piece.img = ok ? img : null;
          if (!ok) console.warn('svg art: ' + piece.name + ' could not be decoded; it draws nothing');
        }
        EQW.arrived();
        EQW.pump();
      };
      img.decode().then(function () { done(true); }, function () { done(false); });
    },
    // Tells the app, once for the pieces that settled together, that art arrived (at once:
    // a timer could wait behind the page's other work).
    arrived: function () {
      if (EQW.arrivalSoon) return;
      EQW.arrivalSoon = true;
      Promise.resolve().then(function () {
        EQW.arrivalSoon = false;
        if (Module.eqArtArrived) Module.eqArtArrived();
      });
    },
    // Whether any piece of the file is held, so its parsed document is worth keeping.
    fileInUse: function (file) {
      return EQW.pieces.some(function (p) { return p.file === file && p.state !== 'idle'; });
    },
    // Greedy line breaking at spaces, and inside words too long for a line.
    wrapLines: function (ctx, text, width, wrap) {
      var out = [];
      var paragraphs = text.split('\n');
      for (var i = 0; i < paragraphs.length; ++i) {
        var para = paragraphs[i];
        if (!wrap || width <= 0 || ctx.measureText(para).width <= width) { out.push(para); continue; }
        var words = para.split(/(\s+)/);
        var line = '';
        for (var j = 0; j < words.length; ++j) {
          var word = words[j];
          if (word === '') continue;
          var tryLine = line + word;
          if (ctx.measureText(tryLine.replace(/\s+$/, '')).width <= width || line === '') {
            if (line === '' && ctx.measureText(word).width > width && !/^\s+$/.test(word)) {
              // A word wider than the line breaks between characters.
              var piece = '';
              for (var k = 0; k < word.length; ++k) {
                if (piece && ctx.measureText(piece + word[k]).width > width) { out.push(piece); piece = ''; }
                piece += word[k];
              }
              line = piece;
            } else {
              line = tryLine;
            }
          } else if (/^\s+$/.test(word)) {
            line = tryLine;
          } else {
            out.push(line.replace(/\s+$/, ''));
            line = '';
            --j;
          }
        }
        out.push(line.replace(/\s+$/, ''));
      }
      return out;
    },
  },

  eqw_attach_stage__deps: ['$EQW'],
  eqw_attach_stage: function () {
    EQW.canvases[0] = Module.canvas;
    EQW.contexts[0] = null;
    EQW.fontFaces = Module.eqFontFaces || [];
    // Settles when no piece is waiting to be decoded or decoding.
    Module.eqArtSettled = function () {
      return new Promise(function (resolve) {
        EQW.settledWaiters.push(resolve);
        EQW.pump();
      });
    };
  },
  eqw_canvas_new__deps: ['$EQW'],
  eqw_canvas_new: function (w, h) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, w);
    c.height = Math.max(1, h);
    var id = EQW.freeIds.length ? EQW.freeIds.pop() : EQW.canvases.length;
    EQW.canvases[id] = c;
    EQW.contexts[id] = null;
    return id;
  },
  eqw_canvas_free__deps: ['$EQW'],
  eqw_canvas_free: function (id) {
    if (id <= 0 || !EQW.canvases[id]) return;
    EQW.canvases[id].width = 0;  // gives the pixels back at once
    EQW.canvases[id] = null;
    EQW.contexts[id] = null;
    EQW.freeIds.push(id);
  },
  eqw_stage_size__deps: ['$EQW'],
  eqw_stage_size: function (w, h) {
    var c = EQW.canvases[0];
    if (c.width !== w) c.width = w;
    if (c.height !== h) c.height = h;
  },
  eqw_save__deps: ['$EQW'],
  eqw_save: function (id) { EQW.ctx(id).save(); },
  eqw_restore__deps: ['$EQW'],
  eqw_restore: function (id) { EQW.ctx(id).restore(); },
  eqw_set_transform__deps: ['$EQW'],
  eqw_set_transform: function (id, a, b, c, d, e, f) { EQW.ctx(id).setTransform(a, b, c, d, e, f); },
  eqw_set_alpha__deps: ['$EQW'],
  eqw_set_alpha: function (id, alpha) { EQW.ctx(id).globalAlpha = alpha; },
  eqw_fill_background__deps: ['$EQW'],
  eqw_fill_background: function (id, r, g, b, a) {
    var ctx = EQW.ctx(id);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalCompositeOperation = 'copy';
    ctx.fillStyle = EQW.rgba(r, g, b, a);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    ctx.restore();
  },
  eqw_clear__deps: ['$EQW'],
  eqw_clear: function (id, x, y, w, h) {
    var ctx = EQW.ctx(id);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(x, y, w, h);
    ctx.restore();
  },
  eqw_draw_canvas__deps: ['$EQW'],
  eqw_draw_canvas: function (dst, src, x, y, alpha, op) {
    var ctx = EQW.ctx(dst);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    if (op === 1) ctx.globalCompositeOperation = 'destination-in';
    ctx.drawImage(EQW.canvases[src], x, y);
    ctx.restore();
  },

  eqw_draw_canvas_matrix__deps: ['$EQW'],
  eqw_draw_canvas_matrix: function (dst, src, a, b, c, d, e, f, alpha) {
    var ctx = EQW.ctx(dst);
    ctx.save();
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = alpha;
    ctx.drawImage(EQW.canvases[src], 0, 0);
    ctx.restore();
  },

  eqw_path_begin__deps: ['$EQW'],
  eqw_path_begin: function (id) { EQW.ctx(id).beginPath(); },
  eqw_path_move__deps: ['$EQW'],
  eqw_path_move: function (id, x, y) { EQW.ctx(id).moveTo(x, y); },
  eqw_path_line__deps: ['$EQW'],
  eqw_path_line: function (id, x, y) { EQW.ctx(id).lineTo(x, y); },
  eqw_path_cubic__deps: ['$EQW'],
  eqw_path_cubic: function (id, x1, y1, x2, y2, x, y) { EQW.ctx(id).bezierCurveTo(x1, y1, x2, y2, x, y); },
  eqw_path_close__deps: ['$EQW'],
  eqw_path_close: function (id) { EQW.ctx(id).closePath(); },
  eqw_path_rect__deps: ['$EQW'],
  eqw_path_rect: function (id, x, y, w, h) { EQW.ctx(id).rect(x, y, w, h); },
  eqw_path_arc__deps: ['$EQW'],
  eqw_path_arc: function (id, cx, cy, r, from, to) { EQW.ctx(id).arc(cx, cy, r, from, to); },
  eqw_path_ellipse__deps: ['$EQW'],
  eqw_path_ellipse: function (id, cx, cy, rx, ry) {
    var ctx = EQW.ctx(id);
    ctx.moveTo(cx + rx, cy);
    ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    ctx.closePath();
  },
  eqw_clip__deps: ['$EQW'],
  eqw_clip: function (id) { EQW.ctx(id).clip(); },
  eqw_fill_color__deps: ['$EQW'],
  eqw_fill_color: function (id, r, g, b, a) {
    var ctx = EQW.ctx(id);
    ctx.fillStyle = EQW.rgba(r, g, b, a);
    ctx.fill();
  },
  eqw_fill_gradient__deps: ['$EQW'],
  eqw_fill_gradient: function (id, radial, x0, y0, x1, y1, r1, ar, ag, ab, aa, br, bg, bb, ba) {
    var ctx = EQW.ctx(id);
    var g = radial ? ctx.createRadialGradient(x0, y0, 0, x0, y0, r1) : ctx.createLinearGradient(x0, y0, x1, y1);
    g.addColorStop(0, EQW.rgba(ar, ag, ab, aa));
    g.addColorStop(1, EQW.rgba(br, bg, bb, ba));
    ctx.fillStyle = g;
    ctx.fill();
  },
  eqw_stroke__deps: ['$EQW'],
  eqw_stroke: function (id, r, g, b, a, width) {
    var ctx = EQW.ctx(id);
    ctx.strokeStyle = EQW.rgba(r, g, b, a);
    ctx.lineWidth = width;
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    ctx.stroke();
  },

  eqw_svg_piece__deps: ['$EQW'],
  eqw_svg_piece: function (filePtr, idPtr, x, y, w, h) {
    var file = UTF8ToString(filePtr), id = UTF8ToString(idPtr);
    EQW.pieces.push({file: file, id: id, box: [x, y, w, h], name: file + '#' + id, state: 'idle', need: 3, asked: 0,
                     img: null});
    return EQW.pieces.length - 1;
  },
  eqw_svg_want__deps: ['$EQW'],
  eqw_svg_want: function (handle, need) {
    var piece = EQW.pieces[handle];
    if (!piece || piece.state === 'ready' || piece.state === 'failed' || piece.state === 'decoding') return;
    if (piece.state === 'idle') {
      piece.state = 'queued';
      piece.asked = ++EQW.asked;
      EQW.queue.push(handle);
    }
    piece.need = Math.min(piece.need, need);
    EQW.pump();
  },
  eqw_svg_settled__deps: ['$EQW'],
  eqw_svg_settled: function (handle) {
    var piece = EQW.pieces[handle];
    return !piece || piece.state === 'ready' || piece.state === 'failed' ? 1 : 0;
  },
  eqw_svg_release__deps: ['$EQW'],
  eqw_svg_release: function (handle) {
    var piece = EQW.pieces[handle];
    if (!piece) return;
    if (piece.state === 'queued') EQW.queue.splice(EQW.queue.indexOf(handle), 1);
    piece.state = 'idle';  // a decode under way finds this and lets its image go
    piece.need = 3;
    piece.img = null;
    if (!EQW.fileInUse(piece.file)) delete EQW.docs[piece.file];
    EQW.pump();
  },
  eqw_draw_svg__deps: ['$EQW'],
  eqw_draw_svg: function (id, handle, w, h) {
    var piece = EQW.pieces[handle];
    if (!piece || !piece.img) return 0;
    EQW.ctx(id).drawImage(piece.img, 0, 0, w, h);
    return 1;
  },
  eqw_flush__deps: ['$EQW'],
  eqw_flush: function (id) { EQW.ctx(id).getImageData(0, 0, 1, 1); },
  eqw_draw_text__deps: ['$EQW'],
  eqw_draw_text: function (id, textPtr, familyPtr, size, bold, italic, r, g, b, a, align, wrap, spacing, w, h) {
    var ctx = EQW.ctx(id);
    var text = UTF8ToString(textPtr);
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, w, h);
    ctx.clip();
    ctx.font = (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + size + 'px "' + UTF8ToString(familyPtr) + '"';
    ctx.fillStyle = EQW.rgba(r, g, b, a);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    var m = ctx.measureText('Hg');
    var ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
    if (!(ascent > 0) || !(descent >= 0)) {
      // Browsers without font metrics: DejaVu's own ascent and descent.
      ascent = size * 0.928;
      descent = size * 0.236;
    }
    var lines = EQW.wrapLines(ctx, text, w, wrap);
    var y = ascent;
    for (var i = 0; i < lines.length; ++i) {
      var lw = ctx.measureText(lines[i]).width;
      var x = align === 1 ? (w - lw) / 2 : align === 2 ? w - lw : 0;
      ctx.fillText(lines[i], x, y);
      y += ascent + descent + spacing;
    }
    ctx.restore();
  },

  eqw_read_rgba__deps: ['$EQW'],
  eqw_read_rgba: function (id, out, w, h) {
    HEAPU8.set(EQW.ctx(id).getImageData(0, 0, w, h).data, out);
  },
  eqw_write_rgba__deps: ['$EQW'],
  eqw_write_rgba: function (id, input, w, h) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, input, w * h * 4).slice();
    EQW.ctx(id).putImageData(new ImageData(bytes, w, h), 0, 0);
  },
  eqw_keep_png__deps: ['$EQW'],
  eqw_keep_png: function (id, pathPtr) {
    EQW.shots[UTF8ToString(pathPtr)] = EQW.canvases[id].toDataURL('image/png');
    window.eqShots = EQW.shots;
  },

  eqw_keep_awake: function (on) {
    if (Module.eqKeepAwake) Module.eqKeepAwake(!!on);
  },
  eqw_request_landscape: function () {
    if (Module.eqLandscape) Module.eqLandscape();
  },
  eqw_open_url: function (urlPtr) {
    // A new tab that cannot reach back into this page.
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener,noreferrer');
  },
  eqw_set_cursor__deps: ['$EQW'],
  eqw_set_cursor: function (hand) { EQW.canvases[0].style.cursor = hand ? 'pointer' : 'default'; },
  eqw_audio_running: function () { return Module.eqAudioRunning && Module.eqAudioRunning() ? 1 : 0; },
  eqw_audio_idle: function (idle) {
    if (Module.eqAudioIdle) Module.eqAudioIdle(!!idle);
  },
  eqw_note_shown: function (moviePtr) {
    if (Module.eqShown) Module.eqShown(UTF8ToString(moviePtr));
  },

  // Bytes are kept one to a character, so any file survives the trip unchanged.
  eqw_store_set: function (keyPtr, bytes, length) {
    var s = '';
    for (var i = 0; i < length; i += 8192) {
      s += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + 8192)));
    }
    try {
      localStorage.setItem(UTF8ToString(keyPtr), s);
      return 1;
    } catch (e) {
      return 0;
    }
  },
  eqw_store_copy: function (fromPtr, toPtr) {
    try {
      var v = localStorage.getItem(UTF8ToString(fromPtr));
      if (v === null) return 0;
      localStorage.setItem(UTF8ToString(toPtr), v);
      return 1;
    } catch (e) {
      return 0;
    }
  },
  eqw_store_restore: function (prefixPtr, folderPtr) {
    var prefix = UTF8ToString(prefixPtr), folder = UTF8ToString(folderPtr), count = 0;
    var keys = [];
    try {
      for (var i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
    } catch (e) {
      return 0;  // storage switched off: records start empty and cannot be kept
    }
    for (var j = 0; j < keys.length; ++j) {
      var key = keys[j];
      if (key.indexOf(prefix) !== 0) continue;
      var name = key.substring(prefix.length);
      if (!name || name.indexOf('/') >= 0 || name[0] === '.') continue;
      var s = localStorage.getItem(key);
      var bytes = new Uint8Array(s.length);
      for (var k = 0; k < s.length; ++k) bytes[k] = s.charCodeAt(k) & 255;
      FS.writeFile(folder + '/' + name, bytes);
      ++count;
    }
    return count;
  },
  eqw_store_remove: function (keyPtr) {
    try {
      localStorage.removeItem(UTF8ToString(keyPtr));
    } catch (e) {
    }
  },
};

mergeInto(LibraryManager.library, EqWebLibrary);

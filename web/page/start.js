// Starting the page: its faces loaded beside the module's compiling, the
// module's WebAssembly unpacked and instantiated, then the window built,
// the state from the address applied and the first diagram shown, the
// pictures filled once the page is parsed; and the notice where it does
// not start. The last of the files: its last line starts the page, once
// every file's declarations are made.
// Uses: page, view, api, bindModule (module_calls.js), build,
// fitToViewport, availableWidth, scale (window.js), followPixelRatio
// (density.js), showControl (control_state.js), applyAddress,
// writeAddress, addressDirty (address.js), attachStationKeys (station.js),
// attachEscape (reach.js).

  // The page's faces (page.css) start loading now, beside the module's
  // compiling, where a browser would load a face only once a text asks for
  // it: the number boxes measure their numbers in them. A face that fails
  // leaves the browser's own.
  const facesLoaded = Promise.all([...(document.fonts || [])].map((face) => face.load().catch(() => null)));

  // Runs `then` once the whole page is parsed.
  function whenParsed(then) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', then, { once: true });
    else then();
  }

  // The browser's languages, most wanted first, for the module to choose
  // the page's language from (text/language_choice.h).
  function browserLanguages() {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return list.join(',');
  }

  // The module's WebAssembly, which the page carries gzip-compressed in
  // base64 in an inert element: unpacked here and compiled by the browser
  // off the main thread while the page goes on parsing.
  function instantiateWasm(imports, receive) {
    const text = document.getElementById('velmora-wasm').textContent;
    const packed = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
      : Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0));
    gunzip(packed)
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((result) => receive(result.instance, result.module))
      .catch(failedToStart);
    return {};
  }

  // The browser's own DecompressionStream, fed the whole and read out in
  // its pieces; a browser without it (before 2023) takes the fflate library
  // from the end of the page.
  async function gunzip(packed) {
    if (typeof DecompressionStream === 'undefined') {
      await new Promise((resolve) => whenParsed(resolve));
      return fflate.gunzipSync(packed);
    }
    const stream = new DecompressionStream('gzip');
    const writer = stream.writable.getWriter();
    // A broken stream fails the reads below, which say so.
    writer.write(packed).catch(() => {});
    writer.close().catch(() => {});
    const reader = stream.readable.getReader();
    const pieces = [];
    let size = 0;
    for (;;) {
      const { value, done } = await reader.read();
      if (done) break;
      pieces.push(value);
      size += value.length;
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes;
  }

  async function run() {
    const moduleReady = createVelmora({ velmoraView: view, instantiateWasm }).then((module) => {
      page.moduleReadyAt = performance.now();
      return module;
    });
    // With the faces at hand, building the page and showing the first
    // diagram go on without a pause, in which the browser would lay out
    // and paint a half-built page.
    [page.module] = await Promise.all([moduleReady, facesLoaded]);
    api = bindModule(page.module);
    page.language = api.chooseLanguage(browserLanguages(), location.hash.replace(/^#/, ''));
    document.documentElement.lang = page.language;
    page.layout = JSON.parse(api.layoutJson());
    // The diagram drawn for the screen's density from the first one on.
    page.fit = false;
    scale = windowScale(availableWidth());
    followPixelRatio();
    build();
    api.start();
    page.menu = JSON.parse(api.contextMenuJson());
    // The state in the address, before the first diagram: that diagram is
    // already the state's.
    applyAddress();
    for (const control of page.controls) showControl(control);
    page.builtAt = performance.now();
    // The window becomes active as it first shows, and the first diagram is
    // in that first picture of the page: no frame of an empty diagram.
    api.windowActivated();
    // Measured once the elements show their state and the first diagram's
    // readouts: the page is laid out once, not again after every change.
    fitToViewport();
    window.addEventListener('hashchange', applyAddress);
    attachStationKeys();
    attachEscape();
    page.ready = true;
    // A state from the address in the form the page writes; a text not
    // understood stays there to be corrected.
    if (!page.lastStateProblem) {
      addressDirty = true;
      writeAddress();
    }
    // The pictures that show, ready before anyone asks for them.
    whenParsed(() => setTimeout(() => {
      for (const control of page.controls) {
        if (control.fill && api.visible(control.id)) control.fill();
      }
    }, 0));
  }

  function failedToStart(error) {
    const notice = document.createElement('p');
    notice.className = 'velmora-noscript';
    // Without the module there is no catalogue: the notice in both languages.
    notice.textContent = 'Velmora konnte nicht starten / Velmora could not start: ' + error.message;
    document.body.appendChild(notice);
    throw error;
  }

  run().catch(failedToStart);

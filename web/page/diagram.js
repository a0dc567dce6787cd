// The diagram: its paint box, whose pointer and keyboard cursor drive the
// readout (the module fills its boxes), the module's pictures put onto
// canvases, and the diagram as a PNG, copied or downloaded.
// Uses: page, api (module_calls.js), keyAction (controls.js),
// attachMenuGestures (menu.js), addressChanged (address.js), showMessage
// (window.js), download (files.js).

  const kDiagramWidth = 720;
  const kDiagramHeight = 520;

  let diagramContext = null;

  function makePaintBox(control) {
    const row = control.row;
    const canvas = document.createElement('canvas');
    canvas.className = 'c paintbox';
    // At the module's ratio (density.js); shown at its layout size.
    canvas.width = api.diagramDeviceWidth();
    canvas.height = api.diagramDeviceHeight();
    diagramContext = canvas.getContext('2d');
    // The layout pixel under the pointer, floor of its layout coordinate,
    // whatever the ratio the canvas is drawn for.
    const report = (event) => {
      const r = canvas.getBoundingClientRect();
      const x = Math.floor((event.clientX - r.left) * row.width / r.width);
      const y = Math.floor((event.clientY - r.top) * row.height / r.height);
      api.paintBoxMouseMove(x, y);
    };
    // With a button held, the moves keep coming from beyond the box's edges.
    canvas.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      canvas.setPointerCapture(event.pointerId);
      report(event);
    });
    canvas.addEventListener('pointermove', report);
    // The keyboard's cursor along the diagram feeds the same readout; its
    // boxes are announced politely.
    canvas.addEventListener('keydown', (event) => {
      const action = keyAction(row.kind, event);
      if (!action || !action.startsWith('cursor')) return;
      event.preventDefault();
      api.diagramKey(action);
      document.getElementById('velmora-readout-live').textContent = api.readoutAnnouncement();
    });
    canvas.setAttribute('aria-describedby', 'velmora-diagram-description');
    attachMenuGestures(canvas);
    return canvas;
  }

  // RGB bytes of the module's memory, row after row, onto a canvas.
  function drawRgb(context, address) {
    const width = context.canvas.width;
    const height = context.canvas.height;
    const target = context.createImageData(width, height);
    const rgba = target.data;
    const rgb = page.module.HEAPU8;
    for (let i = 0, j = address, n = width * height * 4; i < n; i += 4, j += 3) {
      rgba[i] = rgb[j];
      rgba[i + 1] = rgb[j + 1];
      rgba[i + 2] = rgb[j + 2];
      rgba[i + 3] = 255;
    }
    context.putImageData(target, 0, 0);
  }

  // RGBA bytes of the module's memory onto a canvas of their size: the
  // canvas takes a view of the memory, without a copy in JavaScript.
  function putRgba(context, address) {
    const width = context.canvas.width;
    const height = context.canvas.height;
    const rgba = new Uint8ClampedArray(page.module.HEAPU8.buffer, address, width * height * 4);
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
  }

  // The diagram drawn for the page's ratio onto its canvas: only the
  // rectangles the module tells as changed since the diagram before (above
  // ratio 1 the curves' bands, not all of its 6 MB at ratio 2).
  function putDiagram() {
    const context = diagramContext;
    const width = context.canvas.width;
    const height = context.canvas.height;
    const address = api.diagramRgba();
    const count = api.diagramChangedCount();
    const rects = new Int32Array(page.module.HEAPU8.buffer, api.diagramChanged(), count * 4);
    const image = new ImageData(new Uint8ClampedArray(page.module.HEAPU8.buffer, address, width * height * 4),
      width, height);
    for (let i = 0; i < count * 4; i += 4) {
      context.putImageData(image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
    }
  }

  function presentDiagram() {
    const begun = performance.now();
    putDiagram();
    page.presentations += 1;
    document.getElementById('velmora-diagram-description').textContent = api.diagramDescription();
    page.lastPresentedAt = performance.now();
    page.lastPresentMs = page.lastPresentedAt - begun;
    if (page.firstDiagramAt === null) page.firstDiagramAt = page.lastPresentedAt;
    addressChanged();
  }

  // A canvas as a PNG file, a promise of its blob.
  function canvasPng(canvas) {
    return new Promise((resolve, reject) => canvas.toBlob(
        (blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png'));
  }

  // A canvas of that size, for a picture that is saved or copied.
  function pictureCanvas(width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return canvas;
  }

  function diagramPng() {
    const canvas = pictureCanvas(kDiagramWidth, kDiagramHeight);
    drawRgb(canvas.getContext('2d'), api.diagram());
    return canvasPng(canvas);
  }

  // The diagram drawn by the module at double size, for worksheets and
  // slides.
  function largeDiagramPng() {
    const canvas = pictureCanvas(api.largeDiagramWidth(), api.largeDiagramHeight());
    putRgba(canvas.getContext('2d'), api.largeDiagramRgba());
    return canvasPng(canvas);
  }

  function copyDiagram() {
    // The picture as it is now; the clipboard takes it as a promise, so that
    // the browser still sees the user's click.
    const texts = page.menu.texts;
    copyPng(diagramPng(), undefined,
      { copied: texts.diagramCopied, downloaded: texts.diagramDownloaded, failed: texts.diagramNotCopied });
  }

  // A PNG (the promise of its blob) onto the clipboard, or where the browser
  // refuses that, downloaded under `name`; the message line says which
  // (`failed` where neither worked, if given), page.lastCopy for the tests.
  function copyPng(png, name, texts) {
    const done = (how) => { page.lastCopy = how; };
    let written;
    try {
      if (!navigator.clipboard || typeof ClipboardItem === 'undefined') throw new Error('no clipboard');
      written = navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
    } catch (error) {
      written = Promise.reject(error);
    }
    written.then(() => {
      showMessage(texts.copied);
      done('clipboard');
    }, () => png.then((blob) => {
      download(blob, name);
      showMessage(texts.downloaded);
      done('download');
    })).catch(() => {
      if (texts.failed) showMessage(texts.failed);
      done('failed');
    });
  }

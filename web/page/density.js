// The density the diagram, the pictures beneath it and the station's charts
// are drawn for: a layout pixel of the window covers devicePixelRatio (which
// browser zoom changes too) times the window's scale device pixels. Each of
// those canvases keeps its layout size on screen and gets a backing store
// of the core's grid for that ratio (render/pixel_ratio.h), drawn by the
// module at that size, so that no picture is enlarged by the browser. The
// ratio is followed when it changes: a window moved to another screen,
// browser zoom, the window's scale.
// Uses: page, api (module_calls.js), scale (window.js), presentDiagram
// (diagram.js), presentChart, presentEvaluationChart, followSwatchRatio,
// station (station.js, charts.js), importPanel, drawImportPreview
// (import_panel.js).

  let resolutionQuery = null;

  function wantedPixelRatio() {
    return (window.devicePixelRatio || 1) * scale;
  }

  // Sizes a canvas's backing store, keeping its shown size; true if it
  // changed (which clears it).
  function sizeBackingStore(canvas, width, height) {
    if (canvas.width === width && canvas.height === height) return false;
    canvas.width = width;
    canvas.height = height;
    return true;
  }

  // The module draws for the ratio of now; every canvas that shows its
  // pictures is sized and drawn again where the ratio changed.
  function followPixelRatio() {
    if (!api) return;
    const ratio = wantedPixelRatio();
    if (ratio !== page.pixelRatio) {
      page.pixelRatio = ratio;
      api.setPixelRatio(ratio);
      const width = api.diagramDeviceWidth();
      const height = api.diagramDeviceHeight();
      if (diagramContext && sizeBackingStore(diagramContext.canvas, width, height) && page.firstDiagramAt !== null) {
        presentDiagram();
      }
      for (const control of page.controls) {
        if (!control || !control.background) continue;
        if (sizeBackingStore(control.element, width, height) && control.filled) {
          control.filled = false;
          control.fill();
        }
      }
      if (station.chart || station.evaluationChart) {
        presentChart();
        presentEvaluationChart();
      }
      if (importPanel.open) drawImportPreview();
      followSwatchRatio();
    }
    watchResolution();
  }

  // A media query on the present resolution fires once it no longer holds.
  function watchResolution() {
    const dpr = window.devicePixelRatio || 1;
    if (resolutionQuery && resolutionQuery.dpr === dpr) return;
    if (resolutionQuery) resolutionQuery.list.removeEventListener('change', followPixelRatio);
    if (!window.matchMedia) return;
    const list = window.matchMedia(`(resolution: ${dpr}dppx)`);
    list.addEventListener('change', followPixelRatio);
    resolutionQuery = { dpr, list };
  }

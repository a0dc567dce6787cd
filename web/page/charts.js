// The station's two charts, its scan's (ChartBox) and the evaluation's
// (EvaluationChart): drawn by the module, with their menu and its commands
// (copy, save), a range's end dragged on either (the evaluation's row's,
// the model's beside a measured scan); and the
// evaluation's report put on the clipboard.
// Uses: page, api (module_calls.js), station (station.js), scale,
// showMessage (window.js), keyAction (controls.js), openMenu, closeMenu
// (menu.js), download (files.js), canvasPng, copyPng (diagram.js).

  // The station's charts: its own (ChartBox) and the evaluation's, each
  // drawn by the module, with the same menu; on each a range's end is
  // dragged by the mouse or a finger (the module says whether a press takes
  // hold of one).
  function makeChartBox(control) {
    const row = control.row;
    const evaluation = row.name === 'EvaluationChart';
    const canvas = document.createElement('canvas');
    canvas.className = 'c paintbox chart';
    // At the module's ratio (density.js); shown at its layout size.
    canvas.width = api.chartDeviceWidth();
    canvas.height = api.chartDeviceHeight();
    const chart = {
      context: canvas.getContext('2d'),
      rgba: evaluation ? api.evaluationChartRgba : api.chartRgba,
      fileName: evaluation ? api.evaluationChartFileName : api.chartFileName,
    };
    if (evaluation) station.evaluationChart = chart;
    else station.chart = chart;
    station.chartContext = station.chart ? station.chart.context : null;
    const open = (x, y, byKeyboard) =>
      openMenu(x, y, byKeyboard, page.menu.chartEntries, (command) => chooseChartCommand(command, chart), row.name);
    canvas.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      open(event.clientX, event.clientY, false);
    });
    canvas.addEventListener('keydown', (event) => {
      if (keyAction('PaintBox', event) !== 'openMenu') return;
      event.preventDefault();
      const r = canvas.getBoundingClientRect();
      const offset = page.menu.keyboardMenuOffsetPx * scale;
      open(r.left + offset, r.top + offset, true);
    });
    let press = null;
    canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse' || !event.isPrimary) return;
      const at = { x: event.clientX, y: event.clientY };
      press = setTimeout(() => open(at.x, at.y, false), page.menu.longPressMs);
    });
    for (const end of ['pointerup', 'pointercancel', 'pointermove']) {
      canvas.addEventListener(end, (event) => {
        if (end === 'pointermove' && event.pointerType === 'mouse') return;
        clearTimeout(press);
      });
    }
    attachChartDrag(canvas, control.id);
    return canvas;
  }

  // A press, the moves while pressed and the release, in the chart's own
  // layout pixels (the station may be shown scaled, the chart drawn for a
  // device pixel ratio).
  function attachChartDrag(canvas, id) {
    canvas.style.touchAction = 'none';
    const pixels = (event) => {
      const r = canvas.getBoundingClientRect();
      return [(event.clientX - r.left) * api.chartWidth() / r.width, (event.clientY - r.top) * api.chartHeight() / r.height];
    };
    let held = null;
    canvas.addEventListener('pointerdown', (event) => {
      if (!event.isPrimary || event.button !== 0) return;
      held = event.pointerId;
      canvas.setPointerCapture(held);
      api.chartPointer(id, ...pixels(event), 0);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (event.pointerId === held) api.chartPointer(id, ...pixels(event), 1);
    });
    for (const end of ['pointerup', 'pointercancel']) {
      canvas.addEventListener(end, (event) => {
        if (event.pointerId !== held) return;
        held = null;
        api.chartPointer(id, 0, 0, 2);
      });
    }
  }

  function drawChart(chart) {
    if (!chart) return false;
    const width = api.chartDeviceWidth();
    const height = api.chartDeviceHeight();
    const address = chart.rgba();
    if (!address) return false;
    sizeBackingStore(chart.context.canvas, width, height);
    const rgba = new Uint8ClampedArray(page.module.HEAPU8.buffer, address, width * height * 4);
    chart.context.putImageData(new ImageData(rgba, width, height), 0, 0);
    return true;
  }

  function presentChart() {
    if (drawChart(station.chart)) page.chartPresentations = (page.chartPresentations || 0) + 1;
  }

  function presentEvaluationChart() {
    if (drawChart(station.evaluationChart)) {
      page.evaluationChartPresentations = (page.evaluationChartPresentations || 0) + 1;
    }
  }

  function chartPng(chart) { return canvasPng(chart.context.canvas); }

  function chooseChartCommand(command, chart) {
    closeMenu();
    page.lastCommand = command;
    if (command === 'saveChart') {
      chartPng(chart).then((blob) => download(blob, chart.fileName()));
      return;
    }
    // The evaluation's chart prints the evaluation's report, the station's
    // the measurements alone (form::ReportPaper).
    if (command === 'printReport') {
      api.stationPrintReport(chart === station.evaluationChart ? 0 : 1);
      return;
    }
    if (command !== 'copyChart') return;
    const texts = page.menu.texts;
    copyPng(chartPng(chart), chart.fileName(), { copied: texts.chartCopied, downloaded: texts.chartDownloaded });
  }

  // The evaluation's report for a lab report: on the clipboard where the
  // browser allows it (the text is kept for a test either way).
  function copyText(text) {
    page.lastCopiedText = text;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
  }

// The measuring station: a second window element beside the main one
// where the browser's window is wide enough for both at full size, else
// below it, both scaled together to the width; fitted to the browser's
// window, beside or below as fills more of it. Its elements come from the
// station's rows of the layout table; what they show, and what a click
// does, is the module's. Here: building it, its own kinds of element (the
// progress bar, the lists of scans), opening, showing and placing it,
// waking it when it asks, and the key that opens it.
// Uses: page, api (module_calls.js), frame, scale, fitToViewport,
// availableHeight, appendChildren, takeFocusInOrder (window.js),
// makeElement, applyFont (controls.js), showControl (control_state.js),
// makeChartBox, presentChart, presentEvaluationChart (charts.js),
// restoreSession (files.js), addressChanged (address.js), focusInto,
// returnFocus (reach.js), attachImportDrop (import_panel.js), setPrintZoom
// (print_view.js), followStationScreen, fitDrawer (compact.js).

  const station = {
    layout: null,
    firstId: null,
    element: null,
    chartContext: null,
    chart: null,
    evaluationChart: null,
    wakeTimer: null,
    swatches: [],
    filePicker: null,
    opener: null,          // the element that had the focus as the station opened
  };
  page.station = station;

  // Builds the station's elements (once) and its behaviour, with the
  // session kept in the browser's local storage.
  function buildStation() {
    if (station.element) return;
    const layout = JSON.parse(api.stationLayoutJson());
    station.layout = layout;
    station.firstId = layout.firstId;
    const element = document.createElement('div');
    element.id = 'velmora-station';
    element.setAttribute('role', 'application');
    element.setAttribute('aria-label', layout.caption);
    element.style.width = layout.width + 'px';
    element.style.height = layout.height + 'px';
    element.style.background = layout.colour;
    element.hidden = true;
    frame.appendChild(element);
    station.element = element;
    attachImportDrop(element);
    drawSwatches();
    const controls = [];
    layout.controls.forEach((row, index) => {
      const control = { id: layout.firstId + index, row };
      page.controls[control.id] = control;
      page.byName.set(row.name, control);
      controls.push(control);
    });
    for (const control of controls) {
      if (control.row.kind === 'Window') continue;
      control.element = makeElement(control);
      if (control.row.kind === 'Label' && control.row.wrap) control.element.classList.add('wrap');
    }
    const children = new Map();
    for (const control of controls) {
      if (control.row.kind === 'Window') continue;
      const parent = control.row.parent;
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(control);
    }
    for (const [parent, list] of children) {
      appendChildren(parent === 'Form2' ? element : page.byName.get(parent).element, list);
    }
    takeFocusInOrder(layout.focusOrder);
    setPrintZoom();
    for (const control of controls) {
      if (control.element && !control.row.visible) control.element.classList.add('hidden');
    }
    restoreSession();
    api.stationCreate();
    for (const control of controls) showStationControl(control);
    presentChart();
    presentEvaluationChart();
  }

  // Opens the station, or, open already, brings the focus into it; the
  // control the focus came from gets it back when the station closes.
  function openStation() {
    if (!page.menu) return;
    buildStation();
    if (api.stationIsOpen()) {
      station.element.scrollIntoView({ block: 'nearest' });
      if (!station.element.contains(document.activeElement)) {
        station.opener = document.activeElement;
        focusInto(station.element);
      }
      return;
    }
    api.stationOpen();
  }

  function showStation(shown) {
    if (!station.element) return;
    station.element.hidden = !shown;
    followStationScreen(shown);
    fitToViewport();
    if (shown) {
      station.opener = document.activeElement;
      station.element.scrollIntoView({ block: 'nearest' });
      focusInto(station.element);
      fitWrappedLabelsLater();
    } else {
      returnFocus(station.element, station.opener);
      station.opener = null;
    }
    page.stationShown = shown;
    addressChanged();
  }

  function stationShown() {
    return Boolean(station.element) && !station.element.hidden;
  }

  // Whether the station stands beside the main window: at the real size
  // where the browser is wide enough for both; fitted to the browser's
  // window, where the two side by side fill more of it than one below the
  // other (on a 1920 x 1080 projector they stand side by side).
  function stationBeside(available, height) {
    const besideWidth = page.layout.width + station.layout.gap + station.layout.width;
    if (!page.fit) return available >= besideWidth;
    const beside = stationExtent(true);
    const below = stationExtent(false);
    return Math.min(available / beside.width, height / beside.height) >=
      Math.min(available / below.width, height / below.height);
  }

  // The main window and the station together, in layout pixels.
  function stationExtent(beside) {
    const main = page.layout;
    const own = station.layout;
    return beside ?
      { width: main.width + own.gap + own.width, height: Math.max(main.height, own.height) } :
      { width: Math.max(main.width, own.width), height: main.height + own.gap + own.height };
  }

  // Beside the main window or below it, at the main window's scale.
  function fitStation(available) {
    if (!stationShown()) return;
    const main = page.layout;
    const gap = station.layout.gap;
    const beside = stationBeside(available, availableHeight());
    station.beside = beside;
    if (fitDrawer(beside)) return;
    station.element.style.transform = scale !== 1 ? `scale(${scale})` : '';
    station.element.style.left = (beside ? (main.width + gap) * scale : 0) + 'px';
    station.element.style.top = (beside ? 0 : (main.height + gap) * scale) + 'px';
    const extent = stationExtent(beside);
    frame.style.width = Math.ceil(extent.width * scale) + 'px';
    frame.style.height = Math.ceil(extent.height * scale) + 'px';
  }

  // The station's own kinds of element: the chart, the progress bar, the
  // list of scans.
  function makeStationElement(control) {
    if (station.firstId === null || control.id < station.firstId) return null;
    switch (control.row.kind) {
      case 'PaintBox': return makeChartBox(control);
      case 'ProgressBar': {
        const element = document.createElement('div');
        element.className = 'c progress';
        element.setAttribute('aria-valuemin', 0);
        element.setAttribute('aria-valuemax', control.row.maximum);
        const fill = document.createElement('div');
        fill.className = 'fill';
        fill.style.background = station.layout.highlight;
        element.appendChild(fill);
        control.fill = null;
        control.bar = fill;
        return element;
      }
      case 'ListBox': return makeListBox(control);
      default: return null;
    }
  }

  function makeListBox(control) {
    const row = control.row;
    const element = document.createElement('div');
    element.className = 'c listbox';
    element.style.background = row.colour;
    applyFont(element, row.font);
    const lineOf = (event) => {
      const line = event.target.closest('.line');
      return line ? Number(line.dataset.line) : -1;
    };
    element.addEventListener('click', (event) => {
      const line = lineOf(event);
      if (line < 0) return;
      if (event.target.closest('.mark')) api.toggleLine(control.id, line);
      else api.selectLine(control.id, line);
    });
    element.addEventListener('keydown', (event) => {
      const selected = control.selected ?? -1;
      const count = control.lines ? control.lines.length : 0;
      const shown = Math.max(1, Math.floor(row.height / station.layout.listLineHeight) - 1);
      const moves = { ArrowUp: selected - 1, ArrowDown: selected + 1, Home: 0, End: count - 1,
        PageUp: selected - shown, PageDown: selected + shown };
      if (event.key in moves) {
        if (count > 0) api.selectLine(control.id, Math.max(0, Math.min(count - 1, moves[event.key])));
      } else if (event.key === ' ') {
        if (selected >= 0) api.toggleLine(control.id, selected);
      } else {
        return;
      }
      event.preventDefault();
    });
    return element;
  }

  // The marks' swatches beside the scans, drawn by the module for the page's
  // ratio (round(13 r) pixels square, shown at 13 x 13 layout pixels); drawn
  // again, and put into the lists shown, when the ratio changes.
  function drawSwatches() {
    const size = api.swatchSize();
    station.swatches = [];
    station.swatchRatio = page.pixelRatio;
    for (let slot = 0; slot < station.layout.markSwatches; slot += 1) {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = size;
      const bytes = new Uint8ClampedArray(page.module.HEAPU8.buffer, api.swatchRgba(slot), size * size * 4);
      canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), size, size), 0, 0);
      station.swatches.push(canvas.toDataURL('image/png'));
    }
  }

  function followSwatchRatio() {
    if (!station.element || station.swatchRatio === page.pixelRatio) return;
    drawSwatches();
    for (const swatch of station.element.querySelectorAll('img.swatch')) {
      swatch.src = station.swatches[Number(swatch.dataset.swatch)];
    }
  }

  function showList(control) {
    const list = JSON.parse(api.listJson(control.id));
    const element = control.element;
    control.lines = list.lines;
    control.selected = list.selected;
    const height = station.layout.listLineHeight;
    element.replaceChildren();
    list.lines.forEach((item, index) => {
      const line = document.createElement('div');
      line.className = 'line' + (index === list.selected ? ' selected' : '');
      line.dataset.line = index;
      line.setAttribute('role', 'option');
      line.setAttribute('aria-selected', index === list.selected ? 'true' : 'false');
      line.style.height = height + 'px';
      line.style.top = index * height + 'px';
      if (index === list.selected) line.style.background = station.layout.highlight;
      const mark = document.createElement('span');
      mark.className = 'mark' + (item.checked ? ' checked' : '');
      mark.style.left = station.layout.listCheckLeft + 'px';
      line.appendChild(mark);
      if (item.swatch >= 0) {
        const swatch = document.createElement('img');
        swatch.className = 'swatch';
        swatch.alt = '';
        swatch.dataset.swatch = item.swatch;
        swatch.src = station.swatches[item.swatch];
        swatch.style.left = station.layout.listSwatchLeft + 'px';
        line.appendChild(swatch);
      }
      const text = document.createElement('span');
      text.className = 'text';
      text.textContent = item.text;
      text.style.left = station.layout.listTextLeft + 'px';
      line.appendChild(text);
      element.appendChild(line);
    });
    element.setAttribute('aria-activedescendant', '');
    const chosen = element.children[list.selected];
    if (chosen) chosen.scrollIntoView({ block: 'nearest' });
  }

  function showStationControl(control) {
    if (!control || !control.element) return;
    showControl(control);
    const id = control.id;
    switch (control.row.kind) {
      case 'Label': {
        const text = api.text(id);
        if (control.element.textContent !== text) {
          control.element.textContent = text;
          if (control.row.wrap) fitWrappedLabelsLater();
        }
        break;
      }
      case 'ProgressBar': {
        const position = api.position(id);
        control.element.setAttribute('aria-valuenow', position);
        const inner = control.row.width - 2;
        control.bar.style.width = Math.floor(inner * position / control.row.maximum) + 'px';
        break;
      }
      case 'ListBox': showList(control); break;
      default: break;
    }
  }

  // A wrapped text longer than its box scrolls (page.css); while it does,
  // it takes the focus, so that the keys scroll it too. Measured once the
  // change has been shown, and again whenever the station or a panel of it
  // shows. A text with a place of its own in the keyboard order (the
  // evaluation's result) takes the focus there anyway.
  let wrappedPending = false;
  function fitWrappedLabelsLater() {
    if (wrappedPending) return;
    wrappedPending = true;
    queueMicrotask(fitWrappedLabels);
  }
  function fitWrappedLabels() {
    wrappedPending = false;
    if (!station.element || station.element.hidden) return;
    for (const row of station.layout.controls) {
      if (row.kind !== 'Label' || !row.wrap || page.byName.get(row.name).tabbed) continue;
      const element = page.byName.get(row.name).element;
      const longer = element.getClientRects().length > 0 && element.scrollHeight > element.clientHeight;
      if (longer) element.tabIndex = 0;
      else element.removeAttribute('tabindex');
    }
  }

  // The station asks to be woken at a moment of performance.now(); -1: not.
  function stationWakeAt(ms) {
    clearTimeout(station.wakeTimer);
    station.wakeTimer = null;
    if (ms < 0) return;
    station.wakeTimer = setTimeout(() => {
      station.wakeTimer = null;
      api.stationTick();
    }, Math.max(0, ms - performance.now()));
  }

  // A state text with a scan opens the station, ready to measure it.
  function showStateScan() {
    if (!api.stateScanPending()) return;
    openStation();
    api.stationShowStateScan();
  }

  // Ctrl+M opens the station from anywhere on the page; leaving the page
  // ends a running scan, which keeps its points.
  function attachStationKeys() {
    document.addEventListener('keydown', (event) => {
      if (!event.ctrlKey || event.altKey || event.shiftKey || event.metaKey) return;
      if (event.key.toLowerCase() !== page.menu.stationKey) return;
      event.preventDefault();
      // Not while a question or the QR code lies over the whole page.
      if (!frame.inert) openStation();
    });
    window.addEventListener('pagehide', () => { if (station.element) api.stationLeave(); });
  }

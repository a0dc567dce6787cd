// "Messung importieren …": a measurement file of another program (the
// X-ray apparatus's .xry and its exports, the data logger's, the other
// maker's .dat, a lab's report page with its .txt, a spreadsheet's table)
// opened through the browser's file picker (several files at once, so that
// a report page goes with its .txt) or dropped onto the station, shown in a
// panel over the station before it joins the session: what was recognised,
// the anode and the crystal, the file's series with their settings as
// cells (where each value came from beside it), the preview chart with the
// expected lines drawn in, "Übernehmen" and "Abbrechen". Everything it
// shows is the module's (velmora_import_json); the panel holds the focus
// while it is open (Tab goes round inside it, the rest of the page is
// inert) and Escape closes it, as the window's other panels do.
// Uses: page, api (module_calls.js), windowElement (window.js), station
// (station.js), sizeBackingStore (density.js), refreshReach, returnFocus
// (reach.js).

  const importPanel = {
    element: null,
    open: false,
    json: null,
    opener: null,        // the element that had the focus as the panel opened
    picker: null,
    parts: null,         // the panel's elements that change with the module's JSON
  };
  page.importPanel = importPanel;

  // The browser's file picker, for one file or a report page with its .txt.
  function askForImport() {
    if (!importPanel.picker) {
      const picker = document.createElement('input');
      picker.type = 'file';
      picker.id = 'velmora-import-picker';
      picker.multiple = true;
      picker.hidden = true;
      picker.addEventListener('change', () => {
        const files = [...picker.files];
        picker.value = '';
        if (files.length > 0) openImportFiles(files, importPanel.pickerOpener);
      });
      document.body.appendChild(picker);
      importPanel.picker = picker;
    }
    importPanel.pickerOpener = document.activeElement;
    importPanel.picker.click();
  }

  // Files dropped onto the station are imported as the picker's are.
  function attachImportDrop(element) {
    const carriesFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes('Files');
    element.addEventListener('dragover', (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = importPanel.open ? 'none' : 'copy';
    });
    element.addEventListener('drop', (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      const files = [...event.dataTransfer.files];
      if (files.length > 0 && !importPanel.open) openImportFiles(files, document.activeElement);
    });
  }

  // The files' bytes into the module, opened as one; where they are not
  // read, the station's message line says why and no panel opens. Of a
  // file larger than any measurement file, only enough to be refused as
  // too large.
  async function openImportFiles(files, opener) {
    const read = [];
    const most = api.importMostBytes();
    for (const file of files) {
      try {
        read.push([file.name, new Uint8Array(await file.slice(0, most).arrayBuffer())]);
      } catch (error) {
        api.importNotRead(file.name);
        return;
      }
    }
    for (const [name, bytes] of read) {
      const buffer = api.recordBuffer(bytes.length);
      page.module.HEAPU8.set(bytes.subarray(0, api.recordBufferRoom()), buffer);
      api.importAddFile(name);
    }
    const json = JSON.parse(api.importOpen());
    page.importsOpened = (page.importsOpened || 0) + 1;
    if (json.series.length > 0) showImportPanel(json, opener);
  }

  // --- The panel ---

  function makeImportElement(tag, className, text) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // The panel's frame, once: title, preview, choices, lines, series, the
  // line of a refusal, the buttons. The series' rows are made anew for
  // each file.
  function buildImportPanel() {
    const panel = makeImportElement('div', 'import-panel');
    panel.id = 'velmora-import';
    panel.setAttribute('role', 'dialog');
    panel.setAttribute('aria-modal', 'true');
    panel.setAttribute('aria-labelledby', 'velmora-import-title');
    panel.hidden = true;
    const title = makeImportElement('h2', 'import-title');
    title.id = 'velmora-import-title';
    const top = makeImportElement('div', 'import-top');
    const preview = makeImportElement('canvas', 'import-preview');
    preview.id = 'velmora-import-preview';
    preview.setAttribute('role', 'img');
    const side = makeImportElement('div', 'import-side');
    const select = (id) => {
      const label = makeImportElement('label', 'import-choice');
      const caption = makeImportElement('span');
      const element = makeImportElement('select');
      element.id = id;
      label.append(caption, element);
      side.appendChild(label);
      return { label, caption, element };
    };
    const anode = select('velmora-import-anode');
    const crystal = select('velmora-import-crystal');
    const x = select('velmora-import-x');
    const join = select('velmora-import-join');
    const absorber = select('velmora-import-absorber');
    const edge = select('velmora-import-edge');
    const chosen = (part, call) => part.element.addEventListener('change', () => updateImportPanel(call()));
    chosen(anode, () => api.importChooseAnode(Number(anode.element.value)));
    chosen(crystal, () => api.importChooseCrystal(Number(crystal.element.value)));
    chosen(x, () => api.importChooseX(Number(x.element.value)));
    chosen(join, () => api.importJoinSeries(Number(join.element.value)));
    // A new element comes with the edge the scan can have measured.
    chosen(absorber, () => api.importChooseAbsorber(Number(absorber.element.value), -1));
    chosen(edge, () => api.importChooseAbsorber(Number(absorber.element.value), Number(edge.element.value)));
    const linesHeading = makeImportElement('h3', 'import-heading');
    linesHeading.id = 'velmora-import-lines-heading';
    const lines = makeImportElement('ul', 'import-lines');
    lines.id = 'velmora-import-lines';
    lines.setAttribute('aria-labelledby', linesHeading.id);
    side.append(linesHeading, lines);
    const previewBox = makeImportElement('div', 'import-preview-box');
    const key = makeImportElement('p', 'import-key');
    key.id = 'velmora-import-key';
    previewBox.append(preview, key);
    top.append(previewBox, side);
    const table = makeImportElement('table', 'import-series');
    table.id = 'velmora-import-series';
    const caption = makeImportElement('caption');
    const head = makeImportElement('thead');
    const body = makeImportElement('tbody');
    table.append(caption, head, body);
    const problem = makeImportElement('p', 'import-problem');
    problem.id = 'velmora-import-problem';
    problem.setAttribute('role', 'alert');
    const buttons = makeImportElement('div', 'import-buttons');
    const take = makeImportElement('button', 'import-button');
    take.id = 'velmora-import-take';
    take.type = 'button';
    const cancel = makeImportElement('button', 'import-button');
    cancel.id = 'velmora-import-cancel';
    cancel.type = 'button';
    buttons.append(take, cancel);
    take.addEventListener('click', takeImport);
    cancel.addEventListener('click', cancelImport);
    panel.append(title, top, table, problem, buttons);
    // A click on the panel's text keeps the focus in the panel; Escape and
    // Tab are the panel's wherever the focus is while it is open, before
    // the page's own Escape (reach.js) sees them.
    panel.tabIndex = -1;
    document.addEventListener('keydown', importPanelKey, true);
    document.addEventListener('focusin', (event) => {
      if (importPanel.open && !panel.contains(event.target)) panel.focus({ preventScroll: true });
    });
    station.element.appendChild(panel);
    importPanel.element = panel;
    importPanel.parts = { title, preview, key, anode, crystal, x, join, absorber, edge, linesHeading, lines, table,
      caption, head, body, problem, take, cancel, cells: [], radios: [] };
  }

  // Opens the panel with the module's JSON of the files just opened.
  function showImportPanel(json, opener) {
    if (!station.element) return;
    if (!importPanel.element) buildImportPanel();
    const parts = importPanel.parts;
    importPanel.json = json;
    fillSeriesRows(json);
    updateImportPanel(json);
    if (!importPanel.open) {
      importPanel.open = true;
      importPanel.opener = opener || document.activeElement;
      importPanel.element.hidden = false;
      importPanel.element.scrollIntoView({ block: 'nearest' });
      holdFocusInImportPanel(true);
    }
    // The first cell still to fill, else "Übernehmen".
    const first = parts.cells.find((cell) => cell.input.value === '');
    (first ? first.input : parts.take).focus({ preventScroll: true });
    page.importShown = (page.importShown || 0) + 1;
  }

  // The rows of the file's series: a radio button that chooses it, and a
  // cell for each of its settings with where its value came from.
  function fillSeriesRows(json) {
    const parts = importPanel.parts;
    parts.caption.textContent = json.labels.series;
    parts.head.replaceChildren();
    parts.body.replaceChildren();
    parts.cells = [];
    parts.radios = [];
    parts.headings = [];
    const header = makeImportElement('tr');
    for (const title of [json.labels.seriesColumn, ...json.columns]) {
      const cell = makeImportElement('th', '', title);
      cell.scope = 'col';
      header.appendChild(cell);
      parts.headings.push(cell);
    }
    parts.head.appendChild(header);
    json.series.forEach((series, index) => {
      const row = makeImportElement('tr');
      const nameCell = makeImportElement('th');
      nameCell.scope = 'row';
      const label = makeImportElement('label', 'import-series-name');
      const radio = makeImportElement('input');
      radio.type = 'radio';
      radio.name = 'velmora-import-series';
      radio.id = `velmora-import-series-${index}`;
      radio.addEventListener('change', () => {
        if (radio.checked) updateImportPanel(api.importChooseSeries(index));
      });
      const name = makeImportElement('span', '', series.name);
      label.append(radio, name);
      nameCell.appendChild(label);
      row.appendChild(nameCell);
      parts.radios.push(radio);
      series.cells.forEach((_, column) => {
        const cell = makeImportElement('td');
        // The column's title, which the compact arrangement shows before
        // the cell where the table's rows stand one under the other.
        cell.dataset.column = json.columns[column];
        const input = makeImportElement('input', 'import-cell');
        input.type = 'text';
        input.inputMode = 'decimal';
        input.autocomplete = 'off';
        input.id = `velmora-import-cell-${index}-${column}`;
        input.setAttribute('aria-label', `${json.columns[column]}, ${series.name}`);
        const source = makeImportElement('span', 'import-source');
        source.id = `${input.id}-source`;
        input.setAttribute('aria-describedby', source.id);
        input.addEventListener('change', () => setImportCell(index, column, input));
        cell.append(input, source);
        row.appendChild(cell);
        parts.cells.push({ series: index, column, input, source, shown: '', name: series.name });
      });
      parts.body.appendChild(row);
    });
  }

  function setImportCell(series, column, input) {
    updateImportPanel(api.importSetCell(series, column, input.value));
  }

  // What the module's JSON says now, shown in the panel's elements in place
  // (the focus stays where it is).
  function updateImportPanel(json) {
    if (typeof json === 'string') json = JSON.parse(json);
    importPanel.json = json;
    const parts = importPanel.parts;
    parts.title.textContent = json.file ? `${json.title}: ${json.file}` : json.title;
    const choices = [[parts.anode, 'anode', json.anodes], [parts.crystal, 'crystal', json.crystals],
      [parts.x, 'x', json.xs], [parts.join, 'join', json.joins], [parts.absorber, 'absorber', json.absorbers],
      [parts.edge, 'edge', json.edges]];
    for (const [part, label, options] of choices) {
      part.caption.textContent = json.labels[label];
      fillOptions(part.element, options);
    }
    // Joining is for a file of several series; an edge for an absorber.
    parts.join.label.hidden = json.joins.length <= 1;
    parts.edge.element.disabled = parts.absorber.element.value === '0';
    json.columns.forEach((title, column) => {
      if (parts.headings[column + 1]) parts.headings[column + 1].textContent = title;
    });
    parts.linesHeading.textContent = json.labels.recognised;
    parts.lines.replaceChildren(...json.lines.map((line) => makeImportElement('li', '', line)));
    json.series.forEach((series, index) => { parts.radios[index].checked = series.chosen; });
    for (const cell of parts.cells) {
      const shown = json.series[cell.series].cells[cell.column];
      // A cell the module refused keeps what was typed, to be mended.
      const refused = json.problem !== '' && document.activeElement === cell.input;
      if (!refused) cell.input.value = shown.text;
      cell.shown = shown.text;
      cell.source.textContent = shown.sourceText;
      cell.source.dataset.source = shown.source;
      cell.input.dataset.source = shown.source;
      cell.input.setAttribute('aria-label', `${json.columns[cell.column]}, ${cell.name}`);
    }
    parts.problem.textContent = json.problem;
    parts.take.textContent = json.labels.take;
    parts.cancel.textContent = json.labels.cancel;
    parts.preview.setAttribute('aria-label', json.preview);
    parts.key.textContent = json.previewKey;
    parts.preview.title = json.labels.previewTitle;
    drawImportPreview();
  }

  function fillOptions(select, choices) {
    const names = choices.map((choice) => `${choice.value} ${choice.name}`).join('\n');
    if (select.velmoraNames !== names) {
      select.velmoraNames = names;
      select.replaceChildren(...choices.map((choice) => {
        const option = makeImportElement('option', '', choice.name);
        option.value = choice.value;
        return option;
      }));
    }
    const chosen = choices.findIndex((choice) => choice.chosen);
    if (chosen >= 0) select.selectedIndex = chosen;
  }

  // The preview at the page's ratio, shown at the charts' layout size.
  function drawImportPreview() {
    if (!importPanel.element) return;
    const canvas = importPanel.parts.preview;
    const address = api.importPreviewRgba();
    if (!address) return;
    const width = api.chartDeviceWidth();
    const height = api.chartDeviceHeight();
    sizeBackingStore(canvas, width, height);
    // While compact, at the scale the page draws for (the diagram's at
    // the screen's width), so that each pixel of it is one of the screen's.
    const shown = page.compact && page.compact.on ? scale : 1;
    canvas.style.width = api.chartWidth() * shown + 'px';
    canvas.style.height = api.chartHeight() * shown + 'px';
    const rgba = new Uint8ClampedArray(page.module.HEAPU8.buffer, address, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
    page.importPreviewPresentations = (page.importPreviewPresentations || 0) + 1;
  }

  // "Übernehmen": each cell typed into and not yet handed over goes first
  // (a click on the button may come before the cell's change), then the
  // module takes the series or says why not.
  function takeImport() {
    for (const cell of importPanel.parts.cells) {
      if (cell.input.value === cell.shown) continue;
      updateImportPanel(api.importSetCell(cell.series, cell.column, cell.input.value));
    }
    if (importPanel.json.problem === '' && api.importTake() === 1) {
      page.importsTaken = (page.importsTaken || 0) + 1;
      closeImportPanel();
      return;
    }
    updateImportPanel(api.importJson());
  }

  function cancelImport() {
    api.importCancel();
    closeImportPanel();
  }

  function closeImportPanel() {
    if (!importPanel.open) return;
    importPanel.open = false;
    importPanel.element.hidden = true;
    holdFocusInImportPanel(false);
    returnFocus(importPanel.element, importPanel.opener, station.element);
    importPanel.opener = null;
  }

  // While the panel is open, the rest of the page is inert (reach.js keeps
  // the station's controls so, importPanelHolds).
  function holdFocusInImportPanel(held) {
    windowElement.inert = held;
    refreshReach();
  }

  function importPanelHolds(control) {
    return importPanel.open && station.firstId !== null && control.id >= station.firstId;
  }

  // Escape closes the panel as "Abbrechen" does; Tab goes round within it.
  function importPanelKey(event) {
    if (!importPanel.open) return;
    if (event.key === 'Escape' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      event.stopPropagation();
      cancelImport();
      return;
    }
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const stops = [...importPanel.element.querySelectorAll('input, select, button')].filter(
      (element) => !element.disabled && element.getClientRects().length > 0 &&
        (element.type !== 'radio' || element.checked));
    if (stops.length === 0) return;
    const first = stops[0];
    const last = stops[stops.length - 1];
    const at = document.activeElement;
    const inside = importPanel.element.contains(at) && at !== importPanel.element;
    if (!inside) {
      event.preventDefault();
      (event.shiftKey ? last : first).focus();
    } else if (event.shiftKey && document.activeElement === first) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && document.activeElement === last) {
      event.preventDefault();
      first.focus();
    }
  }

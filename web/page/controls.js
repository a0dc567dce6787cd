// The page's view of Velmora's window: builds one element per control from
// the layout that the module hands out, passes every input of the user to
// the module, and shows what the module reports as changed. What a click
// or a scroll step does, and which controls it touches, is the module's
// business alone.
'use strict';

(function () {
  const kDiagramWidth = 720;
  const kDiagramHeight = 520;
  // The overlay pictures: the bundler puts each as a data URL into an inert
  // element of the page (page.html), where opening the page neither
  // compiles nor decodes it; an image takes it when its overlay first shows
  // or once the first diagram is up.
  const kOverlayPictures = { infoPage: 'velmora-picture-info-page', dataTable: 'velmora-picture-data-table' };
  // velmora_background's numbering of the axis pictures.
  const kBackgroundAxis = { angleBackground: 0, wavelengthBackground: 1, energyBackground: 2 };
  // velmora_scroll's actions.
  const Scroll = { ArrowLeft: 0, ArrowRight: 1, TroughLeft: 2, TroughRight: 3, Home: 4, End: 5 };
  // The key map's scroll and arrow actions (form/key_map.h) as the module
  // numbers them.
  const kScrollActions = {
    scrollArrowLeft: Scroll.ArrowLeft, scrollArrowRight: Scroll.ArrowRight,
    scrollTroughLeft: Scroll.TroughLeft, scrollTroughRight: Scroll.TroughRight,
    scrollHome: Scroll.Home, scrollEnd: Scroll.End,
  };
  const kUpDownActions = { arrowLeft: 0, arrowRight: 1 };
  // Held arrows and troughs repeat, as on the desktop.
  const kRepeatDelayMs = 400;
  const kRepeatIntervalMs = 50;
  const kMessageMs = 5000;
  // A state not understood: long enough to read the line.
  const kProblemMessageMs = 15000;

  const windowElement = document.getElementById('velmora-window');
  const frame = document.getElementById('velmora-frame');

  // Open to the browser tests and the benchmark: the module, the controls
  // and the moments worth measuring.
  const page = {
    module: null,
    layout: null,
    controls: [],          // by control number: {row, element, ...}
    byName: new Map(),
    startedAt: performance.now(),
    firstDiagramAt: null,
    presentations: 0,
    lastPresentedAt: null,
    contrast: 0,           // as the window shows it: 0 normal, 1 high
    ready: false,
  };
  window.velmoraPage = page;

  // The page's faces (page.css) start loading now, beside the module's
  // compiling, where a browser would load a face only once a text asks for
  // it: the number boxes measure their numbers in them. A face that fails
  // leaves the browser's own.
  const facesLoaded = Promise.all([...(document.fonts || [])].map((face) => face.load().catch(() => null)));

  let api = null;
  let scale = 1;
  let diagramContext = null;

  // --- The module's calls into the page ---

  const view = {
    controlChanged(id) {
      if (station.firstId !== null && id >= station.firstId) {
        showStationControl(page.controls[id]);
        // The station's scan is part of the address while it is open.
        addressChanged();
      } else {
        showControl(page.controls[id]);
      }
    },
    presentDiagram() { presentDiagram(); },
    copyDiagram() { copyDiagram(); },
    closeWindow() { closeWindow(); },
    // The measuring station (see its section below).
    presentChart() { presentChart(); },
    presentEvaluationChart() { presentEvaluationChart(); },
    copyText(text) { copyText(text); },
    showStation(shown) { showStation(shown); },
    stationWakeAt(ms) { stationWakeAt(ms); },
    storeSession(json) { storeSession(json); },
    saveRecord(name, bytes) { saveRecord(name, bytes); },
    askForRecords() { askForRecords(); },
  };

  function bindModule(module) {
    const fn = (name, result, args) => module.cwrap(name, result, args);
    return {
      chooseLanguage: fn('velmora_choose_language', 'string', ['string', 'string']),
      languageChanged: fn('velmora_language_changed', 'number', []),
      layoutJson: fn('velmora_layout_json', 'string', []),
      contrast: fn('velmora_contrast', 'number', []),
      setContrast: fn('velmora_set_contrast', null, ['number']),
      start: fn('velmora_start', null, []),
      windowActivated: fn('velmora_window_activated', null, []),
      click: fn('velmora_click', null, ['number']),
      setChecked: fn('velmora_set_checked', null, ['number', 'number']),
      scroll: fn('velmora_scroll', null, ['number', 'number']),
      setPosition: fn('velmora_set_position', null, ['number', 'number']),
      pressArrow: fn('velmora_press_arrow', null, ['number', 'number']),
      setText: fn('velmora_set_text', null, ['number', 'string']),
      paintBoxMouseMove: fn('velmora_paint_box_mouse_move', null, ['number', 'number']),
      diagramKey: fn('velmora_diagram_key', null, ['string']),
      accessibleValue: fn('velmora_accessible_value', 'string', ['number']),
      diagramDescription: fn('velmora_diagram_description', 'string', []),
      readoutAnnouncement: fn('velmora_readout_announcement', 'string', []),
      formMouseMove: fn('velmora_form_mouse_move', null, []),
      checked: fn('velmora_checked', 'number', ['number']),
      visible: fn('velmora_visible', 'number', ['number']),
      position: fn('velmora_position', 'number', ['number']),
      text: fn('velmora_text', 'string', ['number']),
      diagram: fn('velmora_diagram', 'number', []),
      diagramRgba: fn('velmora_diagram_rgba', 'number', []),
      background: fn('velmora_background', 'number', ['number']),
      textBuffer: fn('velmora_text_buffer', 'number', ['number']),
      textBufferRoom: fn('velmora_text_buffer_room', 'number', []),
      applyStateText: fn('velmora_apply_state_text', 'string', []),
      stateText: fn('velmora_state_text', 'string', []),
      contextMenuJson: fn('velmora_context_menu_json', 'string', []),
      savedFileName: fn('velmora_saved_file_name', 'string', ['number']),
      numbersCsv: fn('velmora_numbers_csv', 'number', []),
      fileSize: fn('velmora_file_size', 'number', []),
      // The measuring station.
      stationLayoutJson: fn('velmora_station_layout_json', 'string', []),
      stationCreate: fn('velmora_station_create', null, []),
      stationStoredFile: fn('velmora_station_stored_file', null, ['string']),
      stationOpen: fn('velmora_station_open', null, []),
      stationClose: fn('velmora_station_close', null, []),
      stationIsOpen: fn('velmora_station_is_open', 'number', []),
      stationRunning: fn('velmora_station_running', 'number', []),
      stationLeave: fn('velmora_station_leave', null, []),
      stationTick: fn('velmora_station_tick', null, []),
      selectLine: fn('velmora_select_line', null, ['number', 'number']),
      toggleLine: fn('velmora_toggle_line', null, ['number', 'number']),
      listJson: fn('velmora_list_json', 'string', ['number']),
      chartRgba: fn('velmora_chart_rgba', 'number', []),
      chartWidth: fn('velmora_chart_width', 'number', []),
      chartHeight: fn('velmora_chart_height', 'number', []),
      chartFileName: fn('velmora_chart_file_name', 'string', []),
      evaluationChartRgba: fn('velmora_evaluation_chart_rgba', 'number', []),
      evaluationChartFileName: fn('velmora_evaluation_chart_file_name', 'string', []),
      chartPointer: fn('velmora_chart_pointer', null, ['number', 'number', 'number', 'number']),
      swatchRgba: fn('velmora_swatch_rgba', 'number', ['number']),
      swatchSize: fn('velmora_swatch_size', 'number', []),
      recordBuffer: fn('velmora_record_buffer', 'number', ['number']),
      recordBufferRoom: fn('velmora_record_buffer_room', 'number', []),
      stationOpenRecord: fn('velmora_station_open_record', null, ['string']),
      stationRecordSaved: fn('velmora_station_record_saved', null, ['string']),
      stateScanPending: fn('velmora_state_scan_pending', 'number', []),
      stationShowStateScan: fn('velmora_station_show_state_scan', null, []),
    };
  }

  // --- Building the controls ---

  // The action of the layout's key map for a key on a control of that
  // kind, or undefined.
  function keyAction(kind, event) {
    const keys = page.layout.keyMap[kind];
    if (!keys) return undefined;
    return keys[(event.shiftKey ? 'Shift+' : '') + event.key];
  }

  // Enter and the space bar press a button, radio button or check box.
  function pressOnKeys(element, control) {
    element.addEventListener('keydown', (event) => {
      if (keyAction(control.row.kind, event) !== 'press') return;
      event.preventDefault();
      api.click(control.id);
    });
  }

  // What assistive technology reads of a control, from the layout.
  function describe(element, row) {
    if (row.role && !(element.tagName === 'INPUT' && row.role === 'textbox')) element.setAttribute('role', row.role);
    if (row.accessibleName) element.setAttribute('aria-label', row.accessibleName);
    if (row.accessibleDescription) element.setAttribute('aria-description', row.accessibleDescription);
  }

  function applyFont(element, font) {
    element.style.fontSize = font.px + 'px';
    element.style.fontWeight = font.bold ? '700' : '400';
    if (font.underline) element.style.textDecoration = 'underline';
    element.style.color = font.colour;
  }

  // A control's colours from its row: its fill (a shape's pen) and its
  // text's; a check box or radio button shows its parent's fill.
  function applyColours(element, row) {
    switch (row.kind) {
      case 'Panel':
      case 'Label':
      case 'EditBox':
        element.style.background = row.colour;
        break;
      case 'Shape':
        element.style.borderColor = row.colour;
        break;
      case 'PushButton':
        element.style.backgroundColor = row.colour;
        break;
      default:
        break;
    }
    if (['Label', 'EditBox', 'PushButton', 'RadioButton', 'CheckBox'].includes(row.kind)) {
      element.style.color = row.font.colour;
    }
  }

  // The windows in the module's contrast (engine/contrast.h): the layouts'
  // colours and the menu's check marks as the module gives them for it; the
  // diagram stays as it is.
  function showContrast() {
    const contrast = api.contrast();
    if (contrast === page.contrast) return;
    page.contrast = contrast;
    page.menu = JSON.parse(api.contextMenuJson());
    const recolour = (layout, firstId) => layout.controls.forEach((row, index) => {
      const control = page.controls[firstId + index];
      control.row.colour = row.colour;
      control.row.font.colour = row.font.colour;
      if (control.element) applyColours(control.element, control.row);
    });
    const layout = JSON.parse(api.layoutJson());
    page.layout.colour = layout.colour;
    document.documentElement.style.background = layout.colour;
    windowElement.style.background = layout.colour;
    recolour(layout, 0);
    if (station.layout) {
      const stationLayout = JSON.parse(api.stationLayoutJson());
      station.layout.colour = stationLayout.colour;
      station.layout.highlight = stationLayout.highlight;
      station.element.style.background = stationLayout.colour;
      recolour(stationLayout, station.firstId);
    }
  }

  function place(element, row) {
    element.style.left = row.left + 'px';
    element.style.top = row.top + 'px';
    if (row.width > 0) element.style.width = row.width + 'px';
    if (row.height > 0) element.style.height = row.height + 'px';
  }

  function makeElement(control) {
    const row = control.row;
    let element = makeStationElement(control);
    switch (element ? '' : row.kind) {
      case 'Panel':
        element = document.createElement('div');
        element.className = 'c panel' + (row.bevel ? ' raised' : '');
        break;
      case 'Label':
        element = document.createElement('div');
        element.className = 'c label';
        element.textContent = row.caption;
        applyFont(element, row.font);
        element.addEventListener('click', () => api.click(control.id));
        break;
      case 'Shape':
        element = document.createElement('div');
        element.className = 'c shape';
        break;
      case 'RadioButton':
      case 'CheckBox':
        element = makeMarkButton(control);
        break;
      case 'ScrollBar':
        element = makeScrollBar(control);
        break;
      case 'EditBox':
        element = document.createElement('input');
        element.type = 'text';
        element.className = 'c edit';
        element.spellcheck = false;
        element.autocomplete = 'off';
        applyFont(element, row.font);
        element.addEventListener('input', () => api.setText(control.id, element.value));
        break;
      case 'UpDown':
        element = makeUpDown(control);
        break;
      case 'PushButton':
        element = document.createElement('div');
        element.className = 'c push';
        element.setAttribute('role', 'button');
        element.textContent = row.caption;
        applyFont(element, row.font);
        pressable(element, element);
        element.addEventListener('click', () => api.click(control.id));
        pressOnKeys(element, control);
        break;
      case 'Picture':
        element = makePicture(control);
        break;
      case 'PaintBox':
        element = makePaintBox(control);
        break;
      default:
        if (!element) {
          element = document.createElement('div');
          element.className = 'c';
        }
    }
    applyColours(element, row);
    element.id = row.name;
    describe(element, row);
    place(element, row);
    if (row.hintShown && row.hint) element.title = row.hint;
    return element;
  }

  // Shows the pressed look while a pointer holds the element down.
  function pressable(element, target) {
    element.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      target.classList.add('pressed');
      const release = () => {
        target.classList.remove('pressed');
        window.removeEventListener('pointerup', release);
        window.removeEventListener('pointercancel', release);
      };
      window.addEventListener('pointerup', release);
      window.addEventListener('pointercancel', release);
    });
  }

  function makeMarkButton(control) {
    const row = control.row;
    const radio = row.kind === 'RadioButton';
    const element = document.createElement('div');
    element.className = 'c mark-button ' + (radio ? 'radio' : 'check') +
        (row.captionSide === 'left' ? ' caption-left' : '') + (row.wrap ? ' wrap' : '');
    element.setAttribute('role', radio ? 'radio' : 'checkbox');
    applyFont(element, row.font);
    const mark = document.createElement('span');
    mark.className = 'mark';
    element.appendChild(mark);
    if (row.caption) {
      const caption = document.createElement('span');
      caption.className = 'caption';
      const text = document.createElement('span');
      text.className = 'caption-text';
      text.textContent = row.caption;
      caption.appendChild(text);
      element.appendChild(caption);
    }
    pressable(element, element);
    element.addEventListener('click', () => api.click(control.id));
    pressOnKeys(element, control);
    return element;
  }

  // Repeats `step` while the pointer holds the part down, until `step`
  // says there is nothing more to do.
  function holdRepeating(part, event, step) {
    if (!step()) return;
    let timer = null;
    const stop = () => {
      clearTimeout(timer);
      part.removeEventListener('pointerup', stop);
      part.removeEventListener('pointercancel', stop);
      part.removeEventListener('lostpointercapture', stop);
    };
    const repeat = () => {
      timer = step() ? setTimeout(repeat, kRepeatIntervalMs) : null;
    };
    part.setPointerCapture(event.pointerId);
    part.addEventListener('pointerup', stop);
    part.addEventListener('pointercancel', stop);
    part.addEventListener('lostpointercapture', stop);
    timer = setTimeout(repeat, kRepeatDelayMs);
  }

  function makeScrollBar(control) {
    const row = control.row;
    const element = document.createElement('div');
    element.className = 'c scrollbar';
    element.setAttribute('aria-orientation', 'horizontal');
    element.setAttribute('aria-valuemin', row.minimum);
    element.setAttribute('aria-valuemax', row.maximum);
    // Each arrow one pixel wider than the bar is high, with a line
    // between it and the trough; the thumb as long as the desktop's (the
    // ranges are far too wide for a proportional one). The thumb's travel
    // starts on the left arrow's line and ends on the right one's.
    const arrowLength = row.height + 1;
    const thumbLength = Math.min(28, row.width - 2 * arrowLength);
    const part = (name) => {
      const p = document.createElement('div');
      p.className = 'part ' + name;
      element.appendChild(p);
      return p;
    };
    const left = part('arrow left');
    const right = part('arrow right');
    const thumb = part('thumb');
    left.style.left = '0px';
    left.style.width = (arrowLength + 1) + 'px';
    right.style.left = (row.width - arrowLength - 1) + 'px';
    right.style.width = (arrowLength + 1) + 'px';
    thumb.style.width = thumbLength + 'px';
    const travel = row.width - 2 * arrowLength - thumbLength;
    control.thumbLeft = (position) => {
      const span = row.maximum - row.minimum;
      const fraction = span > 0 ? (position - row.minimum) / span : 0;
      return arrowLength + Math.round(fraction * travel);
    };
    // Layout pixels from a pointer, whatever the page's scale.
    const layoutX = (event) => {
      const r = element.getBoundingClientRect();
      return (event.clientX - r.left) * row.width / r.width;
    };
    const arrowPress = (arrow, action) => arrow.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      element.focus();
      arrow.classList.add('pressed');
      const done = () => arrow.classList.remove('pressed');
      arrow.addEventListener('pointerup', done, { once: true });
      arrow.addEventListener('lostpointercapture', done, { once: true });
      holdRepeating(arrow, event, () => {
        const before = api.position(control.id);
        api.scroll(control.id, action);
        return api.position(control.id) !== before;
      });
    });
    arrowPress(left, Scroll.ArrowLeft);
    arrowPress(right, Scroll.ArrowRight);
    // The trough: a step towards the pointer, repeated while held until the
    // thumb has reached it.
    element.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target !== element) return;
      event.preventDefault();
      element.focus();
      const x = layoutX(event);
      holdRepeating(element, event, () => {
        const thumbStart = control.thumbLeft(api.position(control.id));
        let action;
        if (x < thumbStart) action = Scroll.TroughLeft;
        else if (x >= thumbStart + thumbLength) action = Scroll.TroughRight;
        else return false;
        const before = api.position(control.id);
        api.scroll(control.id, action);
        return api.position(control.id) !== before;
      });
    });
    // The thumb follows the pointer; every position it passes is reported.
    thumb.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      element.focus();
      thumb.setPointerCapture(event.pointerId);
      thumb.classList.add('pressed');
      // The bar stays where it is while the thumb is dragged: its bounds are
      // read once, not on every move.
      const bounds = element.getBoundingClientRect();
      const dragX = (e) => (e.clientX - bounds.left) * row.width / bounds.width;
      const grip = dragX(event) - control.thumbLeft(api.position(control.id));
      const move = (e) => {
        const fraction = travel > 0 ? (dragX(e) - grip - arrowLength) / travel : 0;
        const position = row.minimum + Math.round(fraction * (row.maximum - row.minimum));
        api.setPosition(control.id, Math.max(row.minimum, Math.min(row.maximum, position)));
      };
      const end = () => {
        thumb.classList.remove('pressed');
        thumb.removeEventListener('pointerrawupdate', move);
        thumb.removeEventListener('pointermove', move);
        thumb.removeEventListener('pointerup', end);
        thumb.removeEventListener('lostpointercapture', end);
      };
      // Chromium hands pointermove over once a frame, up to a frame after
      // the pointer moved; pointerrawupdate comes as it moves (Chromium, in
      // a secure context, as a page opened from disk is). Whichever comes
      // first moves the thumb; the other finds it there already.
      thumb.addEventListener('pointerrawupdate', move);
      thumb.addEventListener('pointermove', move);
      thumb.addEventListener('pointerup', end);
      thumb.addEventListener('lostpointercapture', end);
    });
    element.addEventListener('keydown', (event) => {
      const action = kScrollActions[keyAction(row.kind, event)];
      if (action === undefined) return;
      event.preventDefault();
      api.scroll(control.id, action);
    });
    control.thumb = thumb;
    return element;
  }

  function makeUpDown(control) {
    const row = control.row;
    const element = document.createElement('div');
    element.className = 'c updown';
    element.setAttribute('aria-valuemin', row.minimum);
    element.setAttribute('aria-valuemax', row.maximum);
    const half = Math.floor(row.width / 2);
    [['left', 0, 0, half], ['right', 1, half, row.width - half]].forEach(([side, arrow, left, width]) => {
      const part = document.createElement('div');
      part.className = 'arrow ' + side;
      part.style.left = left + 'px';
      part.style.width = width + 'px';
      element.appendChild(part);
      part.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) return;
        event.preventDefault();
        element.focus();
        part.classList.add('pressed');
        part.setPointerCapture(event.pointerId);
        const done = () => part.classList.remove('pressed');
        part.addEventListener('pointerup', done, { once: true });
        part.addEventListener('lostpointercapture', done, { once: true });
        api.pressArrow(control.id, arrow);
      });
    });
    element.addEventListener('keydown', (event) => {
      const arrow = kUpDownActions[keyAction(row.kind, event)];
      if (arrow === undefined) return;
      event.preventDefault();
      api.pressArrow(control.id, arrow);
    });
    return element;
  }

  // Runs `then` once the whole page is parsed.
  function whenParsed(then) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', then, { once: true });
    else then();
  }

  function makePicture(control) {
    const row = control.row;
    if (row.picture in kOverlayPictures) {
      const image = document.createElement('img');
      image.className = 'c picture';
      image.alt = '';
      image.draggable = false;
      control.fill = () => {
        if (control.filled) return;
        control.filled = true;
        // The picture in the page's language: German, or English ("-en").
        const suffix = page.language === 'de' ? '' : '-' + page.language;
        whenParsed(() => { image.src = document.getElementById(kOverlayPictures[row.picture] + suffix).textContent; });
      };
      return image;
    }
    // An axis picture: drawn by the module the first time it shows once the
    // first diagram is up. The paint box lies over it, opaque from its first
    // diagram on: opening the page need not draw it.
    const canvas = document.createElement('canvas');
    canvas.className = 'c picture';
    canvas.width = row.width;
    canvas.height = row.height;
    control.fill = () => {
      if (control.filled || !(row.picture in kBackgroundAxis)) return;
      control.filled = true;
      const rgba = api.background(kBackgroundAxis[row.picture]);
      if (rgba) putRgba(canvas.getContext('2d'), rgba);
    };
    return canvas;
  }

  function makePaintBox(control) {
    const row = control.row;
    const canvas = document.createElement('canvas');
    canvas.className = 'c paintbox';
    canvas.width = kDiagramWidth;
    canvas.height = kDiagramHeight;
    diagramContext = canvas.getContext('2d');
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
  function drawRgb(context, address, image) {
    const width = context.canvas.width;
    const height = context.canvas.height;
    const target = image || context.createImageData(width, height);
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

  // --- Showing the module's state ---

  function showControl(control) {
    if (!control || !control.element) return;
    const id = control.id;
    const element = control.element;
    const visible = api.visible(id) !== 0;
    element.classList.toggle('hidden', !visible);
    if (visible && control.fill && page.ready) control.fill();
    switch (control.row.kind) {
      case 'RadioButton':
      case 'CheckBox': {
        const checked = api.checked(id) !== 0;
        element.classList.toggle('checked', checked);
        element.setAttribute('aria-checked', checked ? 'true' : 'false');
        break;
      }
      case 'ScrollBar': {
        const position = api.position(id);
        element.setAttribute('aria-valuenow', position);
        showValueText(control);
        control.thumb.style.left = control.thumbLeft(position) + 'px';
        break;
      }
      case 'UpDown':
        element.setAttribute('aria-valuenow', api.position(id));
        showValueText(control);
        break;
      case 'EditBox': {
        const text = api.text(id);
        if (element.value !== text) {
          element.value = text;
          fitNumberLater(element);
        }
        // A box's text changes the value of the bar that sets it.
        for (const bar of control.bars || []) showValueText(bar);
        break;
      }
      default:
        break;
    }
  }

  // The value with its unit, as a screen reader reads it; the station's
  // bars have none of their own.
  function showValueText(control) {
    if (station.firstId !== null && control.id >= station.firstId) return;
    const text = api.accessibleValue(control.id);
    if (text) control.element.setAttribute('aria-valuetext', text);
    else control.element.removeAttribute('aria-valuetext');
  }

  // A number wider than its box (the readout's "15,15" in 8 points) keeps
  // one pixel of padding on each side instead of the usual three and, if it
  // still does not fit, draws its letters closer together: every digit
  // stays in sight, as on the desktop.
  let measureContext = null;
  // A box's font, usual padding and inner width, measured the first time
  // it is shown: they never change, and reading them forces the browser to
  // lay the page out, which cost every step of a dragged thumb a few
  // milliseconds on a slow machine.
  const numberBoxes = new WeakMap();

  function numberBoxOf(element) {
    let box = numberBoxes.get(element);
    if (box) return box;
    setNumberStyle(element, '', '');
    const room = element.clientWidth;
    // A box not shown (the station's before it opens) has no room to
    // measure; its number is fitted when it changes while shown.
    if (room === 0) return null;
    const style = getComputedStyle(element);
    box = {
      font: style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily,
      padding: parseFloat(style.paddingLeft) + parseFloat(style.paddingRight),
      room,
    };
    numberBoxes.set(element, box);
    return box;
  }

  // Writes the padding and letter spacing only where they change, so that
  // a number that fits as before costs the browser no new style.
  function setNumberStyle(element, padding, spacing) {
    if (element.style.paddingLeft !== padding) element.style.paddingLeft = element.style.paddingRight = padding;
    if (element.style.letterSpacing !== spacing) element.style.letterSpacing = spacing;
  }

  function fitNumberText(element, box) {
    measureContext = measureContext || document.createElement('canvas').getContext('2d');
    measureContext.font = box.font;
    const textWidth = element.value ? measureContext.measureText(element.value).width : 0;
    if (textWidth + box.padding <= box.room) {
      setNumberStyle(element, '', '');
      return;
    }
    const excess = textWidth + 2 - box.room;
    const spacing = excess > 0 && element.value.length > 1
      ? -Math.ceil(excess * 10 / (element.value.length - 1)) / 10 + 'px' : '';
    setNumberStyle(element, '1px', spacing);
  }

  // The boxes whose numbers changed are fitted together once the change
  // has been shown everywhere (a microtask later): measuring a box not
  // measured before lays out the page, so all boxes are measured first,
  // in one layout, and only then restyled.
  const unfittedBoxes = new Set();
  function fitNumberLater(element) {
    if (unfittedBoxes.size === 0) queueMicrotask(fitChangedNumbers);
    unfittedBoxes.add(element);
  }
  function fitChangedNumbers() {
    const measured = [...unfittedBoxes].map((element) => [element, numberBoxOf(element)]);
    unfittedBoxes.clear();
    for (const [element, box] of measured) if (box) fitNumberText(element, box);
  }

  // RGBA bytes of the module's memory onto a canvas of their size: the
  // canvas takes a view of the memory, without a copy in JavaScript.
  function putRgba(context, address) {
    const width = context.canvas.width;
    const height = context.canvas.height;
    const rgba = new Uint8ClampedArray(page.module.HEAPU8.buffer, address, width * height * 4);
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
  }

  function presentDiagram() {
    const begun = performance.now();
    putRgba(diagramContext, api.diagramRgba());
    page.presentations += 1;
    document.getElementById('velmora-diagram-description').textContent = api.diagramDescription();
    page.lastPresentedAt = performance.now();
    page.lastPresentMs = page.lastPresentedAt - begun;
    if (page.firstDiagramAt === null) page.firstDiagramAt = page.lastPresentedAt;
    addressChanged();
  }

  // --- Commands ---

  let messageTimer = null;
  function showMessage(text, ms = kMessageMs) {
    const line = document.getElementById('velmora-message');
    line.textContent = text;
    line.hidden = false;
    clearTimeout(messageTimer);
    messageTimer = setTimeout(() => { line.hidden = true; }, ms);
  }

  function diagramPng() {
    const canvas = document.createElement('canvas');
    canvas.width = kDiagramWidth;
    canvas.height = kDiagramHeight;
    drawRgb(canvas.getContext('2d'), api.diagram());
    return new Promise((resolve, reject) => canvas.toBlob(
        (blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png'));
  }

  function download(blob, name = 'velmora-diagramm.png') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function copyDiagram() {
    // The picture as it is now; the clipboard takes it as a promise, so that
    // the browser still sees the user's click.
    const png = diagramPng();
    const done = (how) => { page.lastCopy = how; };
    let written;
    try {
      if (!navigator.clipboard || typeof ClipboardItem === 'undefined') throw new Error('no clipboard');
      written = navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
    } catch (error) {
      written = Promise.reject(error);
    }
    written.then(() => {
      showMessage(page.menu.texts.diagramCopied);
      done('clipboard');
    }, () => png.then((blob) => {
      download(blob);
      showMessage(page.menu.texts.diagramDownloaded);
      done('download');
    })).catch(() => {
      showMessage(page.menu.texts.diagramNotCopied);
      done('failed');
    });
  }

  function closeWindow() {
    // A page may not close a tab it did not open: the window gives way to a
    // notice instead.
    frame.hidden = true;
    const ended = document.getElementById('velmora-ended');
    const restart = document.getElementById('velmora-restart');
    document.getElementById('velmora-ended-line').textContent = page.menu.texts.pageEnded;
    restart.textContent = page.menu.texts.restart;
    restart.href = location.href.split('#')[0];
    restart.addEventListener('click', (event) => {
      event.preventDefault();
      location.reload();
    });
    ended.hidden = false;
    page.closed = true;
  }

  // --- The state in the address ---

  // A state text from the address, applied as the user would set the
  // controls; one line in the message line for one not understood,
  // the controls then staying as they were (at start: the start state).
  function applyAddress() {
    const text = location.hash.replace(/^#/, '');
    if (text === api.stateText()) return;
    const bytes = new TextEncoder().encode(text);
    const buffer = api.textBuffer(bytes.length);
    const room = api.textBufferRoom();
    page.module.HEAPU8.set(bytes.subarray(0, room), buffer);
    page.module.HEAPU8[buffer + room] = 0;
    const problem = api.applyStateText();
    // Another language: the page builds itself anew in it.
    if (!problem && page.ready && api.languageChanged()) {
      location.reload();
      return;
    }
    showContrast();
    page.lastStateProblem = problem;
    if (problem) showMessage(problem, kProblemMessageMs);
    showStateScan();
  }

  // The address follows the controls once they have settled: when the
  // pointer or key is released, or a while after the last change while it
  // is still held (a dragged thumb). history.replaceState adds no entry to
  // the history; browsers limit how often it may be called (and Safari
  // throws beyond that), so it runs only then, and a refusal is no fault.
  let addressDirty = false;
  let addressTimer = null;
  function addressChanged() {
    if (!page.ready) return;
    addressDirty = true;
    clearTimeout(addressTimer);
    addressTimer = setTimeout(writeAddress, page.menu.addressSettleMs);
  }
  function writeAddress() {
    clearTimeout(addressTimer);
    if (!addressDirty) return;
    addressDirty = false;
    const text = api.stateText();
    if (location.hash.replace(/^#/, '') === text) return;
    const url = location.href.split('#')[0] + (text ? '#' + text : '');
    try {
      history.replaceState(history.state, '', url);
      page.addressWrites = (page.addressWrites || 0) + 1;
    } catch (error) {
      page.addressRefused = (page.addressRefused || 0) + 1;
    }
  }
  for (const release of ['pointerup', 'pointercancel', 'keyup']) {
    window.addEventListener(release, () => { if (addressDirty) setTimeout(writeAddress, 0); });
  }

  // --- The diagram's context menu ---

  let menuElement = null;
  let qrElement = null;

  function servedOverHttp() { return location.protocol === 'http:' || location.protocol === 'https:'; }

  // A right click, the Menu key or Shift+F10 on the focused diagram, or a
  // touch held still long enough; a shorter touch goes on driving the
  // readout.
  function attachMenuGestures(canvas) {
    canvas.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      openMenu(event.clientX, event.clientY, false);
    });
    canvas.addEventListener('keydown', (event) => {
      if (keyAction('PaintBox', event) !== 'openMenu') return;
      event.preventDefault();
      const r = canvas.getBoundingClientRect();
      const offset = page.menu.keyboardMenuOffsetPx * scale;
      openMenu(r.left + offset, r.top + offset, true);
    });
    let press = null;
    const endPress = () => {
      if (press) clearTimeout(press.timer);
      press = null;
    };
    canvas.addEventListener('pointerdown', (event) => {
      endPress();
      if (event.pointerType === 'mouse' || !event.isPrimary) return;
      const at = { x: event.clientX, y: event.clientY };
      press = { at, timer: setTimeout(() => { endPress(); openMenu(at.x, at.y, false); }, page.menu.longPressMs) };
    });
    canvas.addEventListener('pointermove', (event) => {
      if (!press) return;
      const dx = (event.clientX - press.at.x) / scale;
      const dy = (event.clientY - press.at.y) / scale;
      if (Math.hypot(dx, dy) > page.menu.longPressSlopPx) endPress();
    });
    for (const end of ['pointerup', 'pointercancel']) canvas.addEventListener(end, endPress);
  }

  // The diagram's menu, or another (the station's chart's) with its entries,
  // its command runner and the element that gets the focus back.
  let menuOwner = 'PaintBox1';
  function openMenu(x, y, byKeyboard, entries = page.menu.entries, chooseCommand = choosePageCommand,
      owner = 'PaintBox1') {
    if (menuElement || qrElement || !page.ready) return;
    menuOwner = owner;
    const menu = document.createElement('div');
    menu.id = 'velmora-menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', owner === 'PaintBox1' ? page.menu.texts.diagramMenuLabel : page.menu.texts.chartMenuLabel);
    menu.tabIndex = -1;
    const place = servedOverHttp() ? 'pageOverHttp' : 'page';
    for (const entry of entries) {
      if (entry.offer && entry.offer !== 'always' && entry.offer !== place) continue;
      const item = document.createElement('div');
      item.className = 'velmora-menu-item';
      item.setAttribute('role', entry.checkable ? 'menuitemcheckbox' : 'menuitem');
      if (entry.checkable) item.setAttribute('aria-checked', String(entry.checked));
      item.tabIndex = -1;
      item.dataset.command = entry.id;
      item.textContent = entry.caption;
      item.addEventListener('click', () => chooseCommand(entry.id));
      item.addEventListener('pointerenter', () => item.focus());
      menu.appendChild(item);
    }
    menu.addEventListener('keydown', (event) => {
      const items = [...menu.children];
      const at = items.indexOf(document.activeElement);
      const moves = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 };
      if (event.key in moves) {
        items[(moves[event.key] + items.length) % items.length].focus();
      } else if ((event.key === 'Enter' || event.key === ' ') && at >= 0) {
        chooseCommand(items[at].dataset.command);
      } else if (event.key === 'Escape' || event.key === 'Tab') {
        closeMenu();
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    });
    document.body.appendChild(menu);
    // Where it was asked for, but wholly inside the browser's window.
    const r = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - r.width)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - r.height)) + 'px';
    menuElement = menu;
    (byKeyboard ? menu.firstChild : menu).focus({ preventScroll: true });
    document.addEventListener('pointerdown', closeMenuFromOutside, true);
    window.addEventListener('blur', closeMenu);
    window.addEventListener('resize', closeMenu);
  }

  function closeMenuFromOutside(event) {
    if (menuElement && !menuElement.contains(event.target)) closeMenu();
  }

  function closeMenu() {
    if (!menuElement) return;
    const hadFocus = menuElement.contains(document.activeElement);
    menuElement.remove();
    menuElement = null;
    document.removeEventListener('pointerdown', closeMenuFromOutside, true);
    window.removeEventListener('blur', closeMenu);
    window.removeEventListener('resize', closeMenu);
    if (hadFocus) document.getElementById(menuOwner).focus({ preventScroll: true });
  }

  function choosePageCommand(command) {
    closeMenu();
    page.lastCommand = command;
    switch (command) {
      case 'copyDiagram': copyDiagram(); break;
      case 'saveDiagram':
        diagramPng().then((blob) => download(blob, api.savedFileName(0)));
        break;
      case 'saveNumbers': {
        const address = api.numbersCsv();
        const bytes = page.module.HEAPU8.slice(address, address + api.fileSize());
        download(new Blob([bytes], { type: 'text/csv;charset=utf-8' }), api.savedFileName(1));
        break;
      }
      case 'copySetting': copySetting(); break;
      case 'showQrCode': showQrCode(); break;
      case 'openStation': openStation(); break;
      case 'highContrast':
        api.setContrast(page.contrast ? 0 : 1);
        showContrast();
        addressChanged();
        break;
      default: break;
    }
  }

  // The link to what shows: the address, brought up to date first.
  function stateLink() {
    addressDirty = true;
    writeAddress();
    return location.href;
  }

  function copySetting() {
    const link = stateLink();
    const done = (how) => { page.lastCopy = how; };
    let written;
    try {
      written = navigator.clipboard.writeText(link);
    } catch (error) {
      written = Promise.reject(error);
    }
    written.then(() => {
      showMessage(page.menu.texts.linkCopied);
      done('link');
    }, () => {
      showMessage(page.menu.texts.linkNotCopied);
      done('refused');
    });
  }

  // The link as a QR code over the whole page, as large as the browser's
  // window allows, so that it can be scanned from the back of a classroom
  // off a projector; a click or Escape closes it.
  function showQrCode() {
    // The encoder's script is among the last of the page.
    if (typeof qrcode === 'undefined' && document.readyState === 'loading') {
      whenParsed(showQrCode);
      return;
    }
    const link = stateLink();
    qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];
    const code = qrcode(0, 'M');
    code.addData(link, 'Byte');
    code.make();
    const count = code.getModuleCount();
    const quiet = 4;  // modules of white around the code, as the standard asks
    // Room beside and below for the link and the hint.
    const side = Math.min(window.innerWidth - 48, window.innerHeight - 96);
    const cell = Math.max(2, Math.floor(side / (count + 2 * quiet)));
    const canvas = document.createElement('canvas');
    canvas.id = 'velmora-qr-code';
    canvas.width = canvas.height = cell * (count + 2 * quiet);
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', page.menu.texts.qrCodeLabel);
    const context = canvas.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#000000';
    for (let row = 0; row < count; row += 1) {
      for (let col = 0; col < count; col += 1) {
        if (code.isDark(row, col)) context.fillRect((col + quiet) * cell, (row + quiet) * cell, cell, cell);
      }
    }
    const overlay = document.createElement('div');
    overlay.id = 'velmora-qr';
    overlay.setAttribute('role', 'dialog');
    overlay.setAttribute('aria-label', page.menu.texts.qrCodeLabel);
    overlay.tabIndex = -1;
    const caption = document.createElement('p');
    caption.textContent = link;
    const hint = document.createElement('p');
    hint.textContent = page.menu.texts.qrCodeClose;
    overlay.append(canvas, caption, hint);
    const close = () => {
      overlay.remove();
      qrElement = null;
      document.removeEventListener('keydown', onKey, true);
      document.getElementById('PaintBox1').focus({ preventScroll: true });
    };
    const onKey = (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      close();
    };
    overlay.addEventListener('click', close);
    document.addEventListener('keydown', onKey, true);
    document.body.appendChild(overlay);
    qrElement = overlay;
    overlay.focus({ preventScroll: true });
    page.qrModules = count;
    page.qrCellPx = cell;
  }

  // --- The measuring station ---
  //
  // A second window element beside the main one where the browser's window
  // is wide enough for both at full size, else below it, both scaled
  // together to the width. Its elements come from the station's rows of the
  // layout table; what they show, and what a click does, is the module's.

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
  };
  page.station = station;
  const kStorePrefix = 'velmora.messplatz/';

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
    const size = api.swatchSize();
    for (let slot = 0; slot < layout.markSlots; slot += 1) {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = size;
      const bytes = new Uint8ClampedArray(page.module.HEAPU8.buffer, api.swatchRgba(slot), size * size * 4);
      canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), size, size), 0, 0);
      station.swatches.push(canvas.toDataURL('image/png'));
    }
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
    for (const control of controls) {
      if (control.element && !control.row.visible) control.element.classList.add('hidden');
    }
    restoreSession();
    api.stationCreate();
    for (const control of controls) showStationControl(control);
    presentChart();
    presentEvaluationChart();
  }

  function openStation() {
    if (!page.menu) return;
    buildStation();
    if (api.stationIsOpen()) {
      station.element.scrollIntoView({ block: 'nearest' });
      return;
    }
    api.stationOpen();
  }

  function showStation(shown) {
    if (!station.element) return;
    station.element.hidden = !shown;
    fitToViewport();
    if (shown) {
      station.element.scrollIntoView({ block: 'nearest' });
      const first = document.getElementById(station.layout.focusOrder[0]);
      if (first) first.focus({ preventScroll: true });
    }
    page.stationShown = shown;
    addressChanged();
  }

  // Beside the main window where both fit at full size; else below it at
  // the main window's scale.
  function fitStation(available) {
    if (!station.element || station.element.hidden) return;
    const main = page.layout;
    const own = station.layout;
    const gap = own.gap;
    const beside = available >= main.width + gap + own.width;
    station.beside = beside;
    station.element.style.transform = scale < 1 ? `scale(${scale})` : '';
    station.element.style.left = (beside ? (main.width + gap) * scale : 0) + 'px';
    station.element.style.top = (beside ? 0 : (main.height + gap) * scale) + 'px';
    const width = beside ? main.width + gap + own.width : Math.max(main.width, own.width);
    const height = beside ? Math.max(main.height, own.height) : main.height + gap + own.height;
    frame.style.width = Math.ceil(width * scale) + 'px';
    frame.style.height = Math.ceil(height * scale) + 'px';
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
        if (control.element.textContent !== text) control.element.textContent = text;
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

  // The station's charts: its own (ChartBox) and the evaluation's, each
  // drawn by the module, with the same menu; on the evaluation's a range's
  // end is dragged by the mouse or a finger.
  function makeChartBox(control) {
    const row = control.row;
    const evaluation = row.name === 'EvaluationChart';
    const canvas = document.createElement('canvas');
    canvas.className = 'c paintbox chart';
    canvas.width = api.chartWidth();
    canvas.height = api.chartHeight();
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
    if (evaluation) attachChartDrag(canvas, control.id);
    return canvas;
  }

  // A press, the moves while pressed and the release, in the chart's own
  // pixels (the station may be shown scaled).
  function attachChartDrag(canvas, id) {
    canvas.style.touchAction = 'none';
    const pixels = (event) => {
      const r = canvas.getBoundingClientRect();
      return [(event.clientX - r.left) * canvas.width / r.width, (event.clientY - r.top) * canvas.height / r.height];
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
    const width = api.chartWidth();
    const height = api.chartHeight();
    const address = chart.rgba();
    if (!address) return false;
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

  function chartPng(chart) {
    return new Promise((resolve, reject) => chart.context.canvas.toBlob(
        (blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png'));
  }

  function chooseChartCommand(command, chart) {
    closeMenu();
    page.lastCommand = command;
    if (command === 'saveChart') {
      chartPng(chart).then((blob) => download(blob, chart.fileName()));
      return;
    }
    if (command !== 'copyChart') return;
    const png = chartPng(chart);
    let written;
    try {
      if (!navigator.clipboard || typeof ClipboardItem === 'undefined') throw new Error('no clipboard');
      written = navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
    } catch (error) {
      written = Promise.reject(error);
    }
    written.then(() => {
      showMessage(page.menu.texts.chartCopied);
      page.lastCopy = 'clipboard';
    }, () => png.then((blob) => {
      download(blob, chart.fileName());
      showMessage(page.menu.texts.chartDownloaded);
      page.lastCopy = 'download';
    }));
  }

  // The evaluation's report for a lab report: on the clipboard where the
  // browser allows it (the text is kept for a test either way).
  function copyText(text) {
    page.lastCopiedText = text;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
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

  // The session in the browser's local storage, replacing what was kept;
  // where the browser refuses it (storage off, full), it lives for this
  // visit only.
  function storeSession(json) {
    const files = JSON.parse(json);
    try {
      const keep = new Set(files.map((f) => kStorePrefix + f.name));
      for (const file of files) localStorage.setItem(kStorePrefix + file.name, file.text);
      for (let i = localStorage.length - 1; i >= 0; i -= 1) {
        const key = localStorage.key(i);
        if (key.startsWith(kStorePrefix) && !keep.has(key)) localStorage.removeItem(key);
      }
      page.storedFiles = files.length;
    } catch (error) {
      page.storeRefused = (page.storeRefused || 0) + 1;
    }
  }

  function restoreSession() {
    let keys = [];
    try {
      for (let i = 0; i < localStorage.length; i += 1) {
        const key = localStorage.key(i);
        if (key.startsWith(kStorePrefix)) keys.push(key);
      }
    } catch (error) {
      keys = [];
    }
    for (const key of keys) {
      writeText(localStorage.getItem(key) || '');
      api.stationStoredFile(key.slice(kStorePrefix.length));
    }
  }

  // A text into the module's text buffer, as UTF-8.
  function writeText(text) {
    const bytes = new TextEncoder().encode(text);
    const buffer = api.textBuffer(bytes.length);
    const room = api.textBufferRoom();
    page.module.HEAPU8.set(bytes.subarray(0, room), buffer);
    page.module.HEAPU8[buffer + room] = 0;
  }

  function saveRecord(name, bytes) {
    download(new Blob([bytes], { type: 'text/csv;charset=utf-8' }), name);
    api.stationRecordSaved(name);
  }

  // The browser's file picker, for one record file or several.
  function askForRecords() {
    if (!station.filePicker) {
      const picker = document.createElement('input');
      picker.type = 'file';
      picker.id = 'velmora-record-picker';
      picker.accept = '.csv,text/csv';
      picker.multiple = true;
      picker.hidden = true;
      picker.addEventListener('change', () => {
        const files = [...picker.files];
        picker.value = '';
        openRecordFiles(files);
      });
      document.body.appendChild(picker);
      station.filePicker = picker;
    }
    station.filePicker.click();
  }

  async function openRecordFiles(files) {
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const buffer = api.recordBuffer(bytes.length);
      page.module.HEAPU8.set(bytes.subarray(0, api.recordBufferRoom()), buffer);
      api.stationOpenRecord(file.name);
    }
    page.recordsOpened = (page.recordsOpened || 0) + files.length;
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
      openStation();
    });
    window.addEventListener('pagehide', () => { if (station.element) api.stationLeave(); });
  }

  // --- The whole window ---

  function fitToViewport() {
    const width = page.layout.width;
    const height = page.layout.height;
    const available = document.documentElement.clientWidth || window.innerWidth;
    scale = Math.min(1, available / width);
    windowElement.style.transform = scale < 1 ? `scale(${scale})` : '';
    frame.style.width = Math.ceil(width * scale) + 'px';
    frame.style.height = Math.ceil(height * scale) + 'px';
    fitStation(available);
  }

  // A parent's controls: stacked as on the desktop (within a parent every
  // picture-type control beneath every window-type one, otherwise a later
  // one above an earlier), by z-index; in the document in the keyboard's
  // order, so that the Tab key visits them as the desktop's focus does.
  function appendChildren(host, list) {
    const stacked = [...list.filter((c) => c.row.pictureType), ...list.filter((c) => !c.row.pictureType)];
    stacked.forEach((control, index) => { control.element.style.zIndex = index + 1; });
    const untabbed = stacked.filter((c) => c.row.tab < 0);
    const tabbed = stacked.filter((c) => c.row.tab >= 0).sort((a, b) => a.row.tab - b.row.tab);
    for (const control of [...untabbed, ...tabbed]) host.appendChild(control.element);
  }

  // The controls of the focus order take the focus in document order.
  function takeFocusInOrder(focusOrder) {
    for (const name of focusOrder) page.byName.get(name).element.tabIndex = 0;
  }

  function build() {
    const layout = page.layout;
    document.title = layout.caption;
    document.documentElement.style.background = layout.colour;
    windowElement.style.width = layout.width + 'px';
    windowElement.style.height = layout.height + 'px';
    windowElement.style.background = layout.colour;
    windowElement.setAttribute('aria-label', layout.caption);
    layout.controls.forEach((row, id) => {
      const control = { id, row };
      page.controls.push(control);
      page.byName.set(row.name, control);
    });
    for (const control of page.controls) control.element = makeElement(control);
    // Within a parent, picture-type controls lie beneath the window-type
    // ones, and a later control above an earlier one of its kind.
    const children = new Map();
    for (const control of page.controls) {
      const parent = control.row.parent;
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(control);
    }
    for (const [parent, list] of children) {
      appendChildren(parent ? page.byName.get(parent).element : windowElement, list);
    }
    takeFocusInOrder(layout.focusOrder);
    // The boxes that show what a bar sets: their texts are the bars' values.
    for (const [box, bar] of [['Edit1', 'ScrollBar1'], ['Edit3', 'ScrollBar4']]) {
      page.byName.get(box).bars = [page.byName.get(bar)];
    }
    // The diagram's text alternative, and the line that announces the
    // readout under the keyboard's cursor.
    for (const [id, live] of [['velmora-diagram-description', false], ['velmora-readout-live', true]]) {
      const line = document.createElement('div');
      line.id = id;
      line.className = 'velmora-unseen';
      if (live) line.setAttribute('aria-live', 'polite');
      document.body.appendChild(line);
    }
    for (const control of page.controls) {
      if (!control.row.visible) control.element.classList.add('hidden');
    }
    window.addEventListener('resize', fitToViewport);
    // Moves over the window's own surface, not over any control.
    const bare = new Set([windowElement, frame, document.body, document.documentElement]);
    document.addEventListener('pointermove', (event) => {
      if (bare.has(event.target)) api.formMouseMove();
    });
  }

  // The browser's languages, most wanted first, for the module to choose
  // the page's language from (engine/language_choice.h).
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
    page.ready = true;
    // A state from the address in the form the page writes; a text not
    // understood stays there to be corrected.
    if (!page.lastStateProblem) {
      addressDirty = true;
      writeAddress();
    }
    // The pictures that show, and the overlay pictures, ready before anyone
    // asks for them; the overlay pictures' elements follow the scripts in
    // the page, so they wait for the document to be parsed.
    whenParsed(() => setTimeout(() => {
      for (const control of page.controls) {
        if (control.fill && (control.row.picture in kOverlayPictures || api.visible(control.id))) control.fill();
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
})();

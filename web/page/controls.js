// Building the controls: one element per row of the module's layout, by
// its kind, with its font, colours, place and what assistive technology
// reads of it; and their input (clicks, the keys of the layout's key map,
// a scroll bar's arrows, trough and thumb, an up-down's arrows, the arrows
// in a radio group, a typed number), passed to the module.
// Uses: page, api (module_calls.js), makeStationElement (station.js) for
// the station's own kinds, makePaintBox, putRgba (diagram.js), showControl
// (control_state.js), showMessage (window.js).

  // velmora_page_text_json's numbering of the two pages of text.
  const kPageTexts = { infoPage: 0, dataTable: 1 };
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
        // A box that only shows a value takes the focus and is read, but
        // takes no typing.
        element.readOnly = row.readOnly;
        element.addEventListener('input', () => {
          control.typed = true;
          api.setText(control.id, element.value);
        });
        if (row.typedValue) takeTypedValues(element, control);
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

  // A number typed into the voltage or the thickness box is taken on Enter
  // or as the box loses the focus, once something was typed: the slider
  // moves to it, or the message line says why not; either way the box
  // shows the slider's value again. After Enter the value stands selected,
  // ready to be typed over, as in a desktop's spin box. A touch brings up
  // the numeric keyboard.
  function takeTypedValues(element, control) {
    element.inputMode = 'decimal';
    element.enterKeyHint = 'done';
    const take = () => {
      if (!control.typed) return;
      control.typed = false;
      const refusal = api.typeValue(control.id, element.value);
      showControl(control);
      if (refusal) showMessage(refusal);
    };
    element.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      take();
      element.select();
    });
    element.addEventListener('blur', take);
  }

  // The arrow keys on a radio button move the choice, and the focus with
  // it, to the next or the one before in the group, round at the ends; the
  // group and its order are the module's (RadioNeighbour).
  function moveInRadioGroup(element, control) {
    element.addEventListener('keydown', (event) => {
      const action = keyAction(control.row.kind, event);
      if (action !== 'radioNext' && action !== 'radioPrevious') return;
      event.preventDefault();
      const neighbour = page.controls[api.radioNeighbour(control.id, action === 'radioNext' ? 1 : -1)];
      if (!neighbour || !neighbour.element) return;
      api.click(neighbour.id);
      neighbour.element.focus();
    });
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
    if (radio) moveInRadioGroup(element, control);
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
    // starts on the left arrow's line and ends on the right one's. The
    // compact arrangement (compact.js) lays the same parts out again at
    // its own length and thickness: `bar` holds the lengths in effect.
    const part = (name) => {
      const p = document.createElement('div');
      p.className = 'part ' + name;
      element.appendChild(p);
      return p;
    };
    const left = part('arrow left');
    const right = part('arrow right');
    const thumb = part('thumb');
    const bar = {};
    control.layOutBar = (width, height, leastThumb) => {
      bar.width = width;
      bar.arrowLength = height + 1;
      bar.thumbLength = Math.min(Math.max(28, leastThumb), width - 2 * bar.arrowLength);
      bar.travel = width - 2 * bar.arrowLength - bar.thumbLength;
      left.style.left = '0px';
      left.style.width = (bar.arrowLength + 1) + 'px';
      right.style.left = (width - bar.arrowLength - 1) + 'px';
      right.style.width = (bar.arrowLength + 1) + 'px';
      thumb.style.width = bar.thumbLength + 'px';
    };
    control.layOutBar(row.width, row.height, 0);
    control.thumbLeft = (position) => {
      const span = row.maximum - row.minimum;
      const fraction = span > 0 ? (position - row.minimum) / span : 0;
      return bar.arrowLength + Math.round(fraction * bar.travel);
    };
    // The bar's own pixels from a pointer, whatever the page's scale.
    const layoutX = (event) => {
      const r = element.getBoundingClientRect();
      return (event.clientX - r.left) * bar.width / r.width;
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
        else if (x >= thumbStart + bar.thumbLength) action = Scroll.TroughRight;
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
      const dragX = (e) => (e.clientX - bounds.left) * bar.width / bounds.width;
      const grip = dragX(event) - control.thumbLeft(api.position(control.id));
      const move = (e) => {
        const fraction = bar.travel > 0 ? (dragX(e) - grip - bar.arrowLength) / bar.travel : 0;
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

  // The info page and the data table as HTML in the rectangle of their
  // picture control, from the core's blocks (form/overlay_pages.h): the
  // title and the notes' heading as headings, paragraphs justified with the
  // catalogue's soft hyphens, a formula's fraction as numerator over
  // denominator (read as "over / under"), the data as tables with column
  // and row headers. Selectable, found by the browser's search, read by a
  // screen reader.
  function makeRuns(parent, runs) {
    for (const [style, text] of runs) {
      const part = style ? document.createElement(style) : document.createTextNode(text);
      if (style) part.textContent = text;
      parent.appendChild(part);
    }
    return parent;
  }

  function makeFormula(block) {
    const line = document.createElement('p');
    line.className = 'formula';
    for (const part of block.formula) {
      if (part.text) {
        makeRuns(line, part.text);
        continue;
      }
      const fraction = document.createElement('span');
      fraction.className = 'fraction';
      const over = makeRuns(document.createElement('span'), part.over);
      const slash = document.createElement('span');
      slash.className = 'reader-only';
      slash.textContent = ' / ';
      const under = makeRuns(document.createElement('span'), part.under);
      over.className = 'over';
      under.className = 'under';
      fraction.append(over, slash, under);
      line.appendChild(fraction);
    }
    return line;
  }

  function makeTable(block) {
    const table = document.createElement('table');
    const head = document.createElement('thead');
    const body = document.createElement('tbody');
    block.rows.forEach((cells, r) => {
      const tr = document.createElement('tr');
      cells.forEach((runs, c) => {
        const header = r < block.headerRows || (c === 0 && block.rowHeaders);
        const cell = document.createElement(header ? 'th' : 'td');
        if (header) cell.scope = r < block.headerRows ? 'col' : 'row';
        tr.appendChild(makeRuns(cell, runs));
      });
      (r < block.headerRows ? head : body).appendChild(tr);
    });
    table.append(head, body);
    return table;
  }

  function fillPageText(sheet, description) {
    const columns = [];
    for (let c = 0; c < description.columns; c++) {
      const column = document.createElement('div');
      column.className = 'column';
      columns.push(column);
    }
    let notes = null;
    for (const block of description.blocks) {
      const into = description.columns > 1 ? columns[block.column] : sheet;
      if (block.kind !== 'note') notes = null;
      switch (block.kind) {
        case 'title': sheet.appendChild(makeRuns(document.createElement('h1'), block.runs)); break;
        case 'heading': into.appendChild(makeRuns(document.createElement('h2'), block.runs)); break;
        case 'formula': into.appendChild(makeFormula(block)); break;
        case 'table': into.appendChild(makeTable(block)); break;
        case 'note':
          if (!notes) notes = into.appendChild(document.createElement('ul'));
          notes.appendChild(makeRuns(document.createElement('li'), block.runs));
          break;
        default: into.appendChild(makeRuns(document.createElement('p'), block.runs));
      }
    }
    if (description.columns > 1) sheet.append(...columns);
  }

  function makePicture(control) {
    const row = control.row;
    if (row.picture in kPageTexts) {
      // Set the first time it shows, or once the first diagram is up
      // (start.js): building it does not delay opening the page.
      const sheet = document.createElement('div');
      sheet.className = 'c picture page-text ' + (row.picture === 'infoPage' ? 'info-page' : 'data-page');
      control.fill = () => {
        if (control.filled) return;
        control.filled = true;
        fillPageText(sheet, JSON.parse(api.pageTextJson(kPageTexts[row.picture])));
      };
      return sheet;
    }
    // An axis picture: drawn by the module the first time it shows once the
    // first diagram is up. The paint box lies over it, opaque from its first
    // diagram on: opening the page need not draw it.
    const canvas = document.createElement('canvas');
    canvas.className = 'c picture';
    // The diagram's size at the module's ratio (density.js).
    canvas.width = api.diagramDeviceWidth();
    canvas.height = api.diagramDeviceHeight();
    control.background = row.picture in kBackgroundAxis;
    control.fill = () => {
      if (control.filled || !(row.picture in kBackgroundAxis)) return;
      control.filled = true;
      const rgba = api.background(kBackgroundAxis[row.picture]);
      if (rgba) putRgba(canvas.getContext('2d'), rgba);
    };
    return canvas;
  }

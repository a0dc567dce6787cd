// The whole window: its elements, scaled to the browser's width (with the
// station beside or below it), the main window built from the module's
// layout, the stacking and focus order of a parent's controls, the message
// line, the question before "Ende" where scans would be lost, and the notice
// that takes the window's place once it is closed.
// Uses: page, api (module_calls.js), makeElement (controls.js), fitStation,
// stationShown, stationBeside, stationExtent (station.js), followPixelRatio
// (density.js), setPrintZoom (print_view.js), followArrangement (compact.js).

  const windowElement = document.getElementById('velmora-window');
  const frame = document.getElementById('velmora-frame');

  let scale = 1;

  function availableWidth() {
    return document.documentElement.clientWidth || window.innerWidth;
  }

  function availableHeight() {
    return document.documentElement.clientHeight || window.innerHeight;
  }

  // Fitted to the browser's window (size=fit): the window, with the station
  // beside or below it where that is open, scaled up or down until it fills
  // the browser's width or height; else at its real size, scaled down only
  // where the browser is narrower.
  function windowScale(available) {
    const width = page.layout.width;
    if (!page.fit) return Math.min(1, available / width);
    const height = availableHeight();
    const extent = stationShown() ? stationExtent(stationBeside(available, height)) :
      { width, height: page.layout.height };
    return Math.min(available / extent.width, height / extent.height);
  }

  // The module's size=fit, shown: the window's scale and the menu's mark.
  function showFit() {
    const fit = api.fit() === 1;
    if (fit === page.fit) return;
    page.fit = fit;
    page.menu = JSON.parse(api.contextMenuJson());
    if (page.ready) fitToViewport();
  }

  function fitToViewport() {
    // A phone or an upright tablet: the compact arrangement lays the page
    // out itself (compact.js).
    if (followArrangement()) return;
    const width = page.layout.width;
    const height = page.layout.height;
    const available = availableWidth();
    scale = windowScale(available);
    windowElement.style.transform = scale !== 1 ? `scale(${scale})` : '';
    frame.style.width = Math.ceil(width * scale) + 'px';
    frame.style.height = Math.ceil(height * scale) + 'px';
    fitStation(available);
    followPixelRatio();
  }

  // A parent's controls: stacked as on the desktop (within a parent every
  // picture-type control beneath every window-type one, otherwise a later
  // one above an earlier), by z-index; in the document in the keyboard's
  // order, so that the Tab key visits them as the desktop's focus does. A
  // wrapped text, which takes the focus while it is longer than its box
  // (station.js), comes after its parent's controls.
  function appendChildren(host, list) {
    const stacked = [...list.filter((c) => c.row.pictureType), ...list.filter((c) => !c.row.pictureType)];
    stacked.forEach((control, index) => { control.element.style.zIndex = index + 1; });
    const scrolls = (c) => c.row.kind === 'Label' && c.row.wrap;
    const untabbed = stacked.filter((c) => c.row.tab < 0 && !scrolls(c));
    const tabbed = stacked.filter((c) => c.row.tab >= 0).sort((a, b) => a.row.tab - b.row.tab);
    const last = stacked.filter((c) => c.row.tab < 0 && scrolls(c));
    for (const control of [...untabbed, ...tabbed, ...last]) host.appendChild(control.element);
  }

  // The controls of the focus order take the focus in document order; of
  // a radio group only the checked member is a stop of the Tab key, which
  // showControl keeps up to date.
  function takeFocusInOrder(focusOrder) {
    for (const name of focusOrder) {
      const control = page.byName.get(name);
      control.tabbed = true;
      control.element.tabIndex = control.row.kind === 'RadioButton' ? -1 : 0;
    }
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
    setPrintZoom();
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

  const kMessageMs = 5000;
  // A line of two sentences, with a way out: long enough to read it.
  const kLongMessageMs = 15000;
  let messageTimer = null;
  function showMessage(text, ms = kMessageMs) {
    const line = document.getElementById('velmora-message');
    line.textContent = text;
    line.hidden = false;
    clearTimeout(messageTimer);
    messageTimer = setTimeout(() => { line.hidden = true; }, ms);
  }

  // "Ende": the page ends at once, unless the station's scans could not be
  // kept in the browser's storage (files.js) and would be lost with it; then
  // it asks first.
  function closeWindow() {
    if (page.scansUnkept) askBeforeEnding();
    else endPage();
  }

  // A question over the whole page, the rest of it out of reach while it
  // stands: the focus on its first answer ("Abbrechen"), Escape as that
  // answer, the focus back on the control that asked once it is answered.
  function askBeforeEnding() {
    if (document.getElementById('velmora-question')) return;
    const opener = document.activeElement;
    const texts = page.menu.texts;
    const question = document.createElement('div');
    question.id = 'velmora-question';
    question.setAttribute('role', 'alertdialog');
    question.setAttribute('aria-modal', 'true');
    question.setAttribute('aria-labelledby', 'velmora-question-text');
    const line = document.createElement('p');
    line.id = 'velmora-question-text';
    line.textContent = texts.endQuestion;
    const answers = document.createElement('div');
    answers.className = 'answers';
    const answer = (id, caption, then) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = id;
      button.textContent = caption;
      button.addEventListener('click', () => {
        question.remove();
        frame.inert = false;
        then();
      });
      answers.appendChild(button);
      return button;
    };
    const cancel = answer('velmora-question-cancel', texts.endCancel, () => {
      if (opener && opener.isConnected) opener.focus({ preventScroll: true });
    });
    answer('velmora-question-end', texts.endAnyway, endPage);
    question.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      cancel.click();
    });
    question.append(line, answers);
    frame.inert = true;
    document.body.appendChild(question);
    cancel.focus();
  }

  function endPage() {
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

// The whole window: its elements, scaled to the browser's width (with the
// station beside or below it), the main window built from the module's
// layout, the stacking and focus order of a parent's controls, the message
// line, and the notice that takes the window's place once it is closed.
// Uses: page, api (module_calls.js), makeElement (controls.js), fitStation
// (station.js).

  const windowElement = document.getElementById('velmora-window');
  const frame = document.getElementById('velmora-frame');

  let scale = 1;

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

  const kMessageMs = 5000;
  let messageTimer = null;
  function showMessage(text, ms = kMessageMs) {
    const line = document.getElementById('velmora-message');
    line.textContent = text;
    line.hidden = false;
    clearTimeout(messageTimer);
    messageTimer = setTimeout(() => { line.hidden = true; }, ms);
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

// The compact arrangement for phones and upright tablets, and the station
// as a drawer on a tablet held sideways.
//
// Where the window would show at less than the core's kCompactBelowScale
// of its size (form/arrangement.h, asked on every resize and rotation:
// velmora_arrangement_for), or where the user chose it from the menu
// ("Kompakte Anordnung", layout=compact), the same elements stand in
// another order: the diagram at the screen's width with its readout under
// it, then the window's groups as blocks, in the order and under the
// titles of the layout table's block column (each head panel's "block" and
// "blockTitle"), each block's controls in its keyboard order, laid out by
// page.css for touch. Nothing here names a control: a control added to the
// layout goes with its panel's block. The station and its evaluation are
// screens of their own, reached by tabs and left by a back button. The
// elements are the same in both arrangements, so that every value, the
// scans and the focus go across a switch.
// Uses: page, api (module_calls.js), windowElement, frame, scale (window.js),
// showControl (control_state.js), station (station.js), followPixelRatio
// (density.js), canFocus (reach.js), addressChanged (address.js).

  const compact = {
    on: false,
    rules: null,            // the core's numbers (velmora_arrangement_json)
    order: null,            // the window's own children in the window's order
    titles: [],             // the blocks' title elements while compact
    tabs: null,             // the tab bar: the window, the station
    back: null,             // the station screen's back button
    screen: 'window',       // the screen shown while compact: 'window' or 'station'
    bars: null,             // a ResizeObserver on the scroll bars while compact
    tables: null,           // one on the data page's tables while compact
  };
  page.compact = compact;

  // The arrangement for the browser's window now, switched to where it
  // changed; true while compact, which then lays the page out itself.
  // The browser's window in CSS pixels: the layout viewport, which on a
  // phone is the screen's width even while a wider page is zoomed out to
  // fit (innerWidth would then be the page's).
  function viewportSize() {
    const root = document.documentElement;
    return [root.clientWidth || window.innerWidth, root.clientHeight || window.innerHeight];
  }

  function followArrangement() {
    const want = api.arrangementFor(...viewportSize()) === 1;
    if (want !== compact.on) switchArrangement(want);
    if (compact.on) layOutCompact();
    return compact.on;
  }

  // The menu's "Kompakte Anordnung": the other arrangement than the one
  // shown, kept as the user's choice in the state text.
  function chooseCompact() {
    api.chooseArrangement(compact.on ? 0 : 1);
    fitToViewport();
    addressChanged();
  }

  // A state text's layout=, applied: the arrangement it asks for.
  function showChosenArrangement() {
    if (page.ready && (api.arrangementFor(...viewportSize()) === 1) !== compact.on) fitToViewport();
  }

  function blockHeads() {
    return page.layout.controls
      .map((row) => page.byName.get(row.name))
      .filter((control) => control.row.headsBlock);
  }

  function switchArrangement(on) {
    if (!compact.rules) compact.rules = JSON.parse(api.arrangementJson());
    // Moving an element out of the document and back takes its focus.
    const focused = document.activeElement;
    compact.on = on;
    document.body.classList.toggle('velmora-compact', on);
    if (on) {
      compact.order = [...windowElement.children];
      // The window's own children: the block heads in their blocks' order,
      // then the rest (the overlays) in the window's. A head inside
      // another block's panel (the anode in the tube's) stays there.
      const heads = blockHeads();
      const rank = (element) => {
        const head = heads.find((control) => control.element === element);
        return head ? head.row.compactBlock : 1000 + compact.order.indexOf(element);
      };
      for (const element of [...compact.order].sort((a, b) => rank(a) - rank(b))) windowElement.appendChild(element);
      for (const head of heads) {
        head.element.dataset.block = head.row.compactBlock;
        // A title of its own where no caption in the block says it already.
        const said = (control) => control.row.kind === 'Label' && control.row.parent === head.row.name &&
          control.row.caption.trim().replace(/:$/, '').toLowerCase() === head.row.blockTitle.toLowerCase();
        // A caption that says it stands on a line of its own, as a title.
        const saying = page.controls.filter((control) => control && head.row.blockTitle && said(control));
        for (const control of saying) control.element.classList.add('velmora-block-heading');
        if (!head.row.blockTitle || saying.length > 0) continue;
        const title = document.createElement('h2');
        title.className = 'velmora-block-title';
        title.textContent = head.row.blockTitle;
        head.element.prepend(title);
        compact.titles.push(title);
      }
      windowElement.style.transform = '';
      frame.style.width = '';
      frame.style.height = '';
      if (station.element) {
        station.element.style.transform = '';
        station.element.style.left = '';
        station.element.style.top = '';
        station.element.classList.remove('velmora-drawer');
      }
      showTabs();
      // The screen that holds the focus.
      if (station.element && !station.element.hidden) {
        showScreen(station.element.contains(focused) ? 'station' : 'window');
      }
      // A table wider than the screen scrolls sideways in its own box
      // (compact.css); while it does, it takes the focus, so that the
      // arrow keys scroll it too.
      compact.tables = new ResizeObserver((entries) => {
        for (const { target } of entries) {
          if (target.scrollWidth > target.clientWidth + 1) target.tabIndex = 0;
          else target.removeAttribute('tabindex');
        }
      });
      for (const table of document.querySelectorAll('#velmora-window .data-page table')) {
        compact.tables.observe(table);
      }
      compact.bars = new ResizeObserver(() => layOutBars());
      for (const control of page.controls) {
        if (control && control.layOutBar) compact.bars.observe(control.element);
      }
    } else {
      for (const title of compact.titles) title.remove();
      for (const heading of document.querySelectorAll('.velmora-block-heading')) {
        heading.classList.remove('velmora-block-heading');
      }
      compact.titles = [];
      for (const element of compact.order) windowElement.appendChild(element);
      compact.order = null;
      for (const head of blockHeads()) delete head.element.dataset.block;
      for (const control of page.controls) {
        if (!control || !control.ordered) continue;
        control.element.style.order = '';
        control.ordered = false;
      }
      compact.bars.disconnect();
      compact.bars = null;
      compact.tables.disconnect();
      compact.tables = null;
      for (const table of document.querySelectorAll('#velmora-window .data-page table')) {
        table.removeAttribute('tabindex');
      }
      // The scroll bars at their window's lengths again.
      for (const control of page.controls) {
        if (!control || !control.layOutBar) continue;
        control.layOutBar(control.row.width, control.row.height, 0);
        showControl(control);
      }
      showScreen('window');
      showTabs();
    }
    page.menu = JSON.parse(api.contextMenuJson());
    if (focused && focused !== document.activeElement && canFocus(focused)) {
      focused.focus({ preventScroll: true });
      focused.scrollIntoView({ block: 'nearest' });
    }
  }

  // The diagram's scale is the page's while compact: its backing store
  // gets the device pixels it covers on screen (density.js).
  function layOutCompact() {
    const diagram = page.controls.find((control) => control && control.row.kind === 'PaintBox');
    const shown = diagram.element.getBoundingClientRect().width;
    if (shown > 0) scale = shown / diagram.row.width;
    showTabs();
    orderControls();
    layOutBars();
    followPixelRatio();
  }

  // Inside a block, the controls in their keyboard order; a control
  // without a place in it (a caption, a picture) just before the first one
  // in that order that is not wholly above it, or just after it where it
  // stands on its right (a caption before its box, an atomic number after
  // its element). A block head inside another block's panel comes after
  // that panel's own controls. `inside`: those of that element alone (the
  // station as a drawer).
  function orderControls(inside = null) {
    const siblings = new Map();
    for (const control of page.controls) {
      if (!control || !control.element || control.ordered) continue;
      if (inside && !inside.contains(control.element)) continue;
      const parent = control.row.parent;
      if (!siblings.has(parent)) siblings.set(parent, []);
      siblings.get(parent).push(control);
    }
    // Steps of kStep: room for the captions between two controls, in
    // their order from the top.
    const kStep = 1000;
    const within = (row) => Math.min(kStep / 2 - 1, Math.max(0, row.top));
    for (const [parent, list] of siblings) {
      // A window's own panels (the station's) from the top, then from the
      // left, as they stand: the chart, then the run with "Start" beside it.
      const windowOwn = parent && page.byName.get(parent) && page.byName.get(parent).row.kind === 'Window';
      if (windowOwn) {
        for (const control of list) control.order = control.row.top * 2048 + control.row.left;
      } else {
        const tabbed = list.filter((c) => c.row.tab >= 0).sort((a, b) => a.row.tab - b.row.tab);
        tabbed.forEach((c, index) => { c.order = kStep * (index + 1); });
        for (const control of list) {
          const row = control.row;
          if (row.tab >= 0) continue;
          const middle = row.top + (row.height || 16) / 2;
          delete control.element.dataset.pairs;
          // A caption or a unit on the row of a box, close beside it: just
          // before or just after it (the settings' "von", box, "°").
          const pair = besideOnItsRow(row, tabbed);
          if (pair) {
            const before = row.left < pair.row.left;
            if (before) control.element.dataset.pairs = 'before';
            control.order = pair.order + (before ? -kStep / 2 : 1) + Math.min(kStep / 2 - 2, Math.round(Math.max(0, row.left) / 4));
            continue;
          }
          const next = tabbed.find((c) => c.row.top + c.row.height >= middle);
          if (!next) control.order = kStep * (tabbed.length + 1) + within(row);
          else if (next.row.top <= middle && row.left > next.row.left) control.order = next.order + 1 + within(row);
          else control.order = next.order - kStep / 2 + within(row);
        }
      }
      for (const control of list) {
        const row = control.row;
        if (row.headsBlock && !row.parent) continue;
        control.element.style.order = row.headsBlock ? 1000000 + row.compactBlock : control.order;
        control.ordered = true;
      }
    }
  }

  // The box (an edit box, an up-down) whose row the caption `row` stands
  // on and that it names or gives the unit of: the nearest one that
  // starts at most kCaptionReach layout pixels right of the caption's
  // start (a caption sizes to its text, its width unknown here), or that
  // ends at most kUnitGap left of it; null where there is none (a title
  // above its controls).
  const kCaptionReach = 160;
  const kUnitGap = 40;
  function besideOnItsRow(row, tabbed) {
    const middle = row.top + (row.height || 16) / 2;
    let best = null;
    let bestGap = Infinity;
    for (const c of tabbed) {
      if (c.row.kind !== 'EditBox' && c.row.kind !== 'UpDown') continue;
      if (middle < c.row.top || middle > c.row.top + c.row.height) continue;
      const right = c.row.left + c.row.width;
      const gap = row.left < c.row.left ? c.row.left - row.left : row.left - right;
      const reach = row.left < c.row.left ? kCaptionReach : kUnitGap;
      if (gap >= -2 && gap <= reach && gap < bestGap) {
        best = c;
        bestGap = gap;
      }
    }
    return best;
  }

  // The scroll bars as page.css makes them while compact: as long as their
  // block is wide, one target high, the thumb one target long.
  function layOutBars() {
    if (!compact.on) return;
    const target = compact.rules.leastTargetCssPx;
    for (const control of page.controls) {
      if (!control || !control.layOutBar) continue;
      const width = control.element.clientWidth;
      if (width === 0) continue;
      control.layOutBar(width, target - 1, target);
      showControl(control);
    }
  }

  // The tabs while the station is open: the window and the station, one of
  // them shown; the station's screen has a back button to the window's.
  function showTabs() {
    const open = compact.on && !!station.element && !station.element.hidden;
    if (open && !compact.tabs) makeTabs();
    if (!compact.tabs) return;
    compact.tabs.hidden = !open;
    if (!open && compact.screen === 'station') showScreen('window');
  }

  function makeTabs() {
    const bar = document.createElement('div');
    bar.id = 'velmora-tabs';
    bar.setAttribute('role', 'tablist');
    const tab = (screen, caption, panel) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('role', 'tab');
      button.id = 'velmora-tab-' + screen;
      button.dataset.screen = screen;
      button.textContent = caption;
      button.setAttribute('aria-controls', panel.id);
      button.addEventListener('click', () => showScreen(screen, true));
      bar.appendChild(button);
      return button;
    };
    tab('window', page.layout.caption, windowElement);
    tab('station', station.layout.caption, station.element);
    // The arrow keys move between the tabs, as in every tab list.
    bar.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
      event.preventDefault();
      const other = compact.screen === 'window' ? 'station' : 'window';
      showScreen(other, true);
      document.getElementById('velmora-tab-' + other).focus();
    });
    // The way back from the station's screen, at the tab bar's start.
    const back = document.createElement('button');
    back.type = 'button';
    back.id = 'velmora-back';
    back.textContent = '\u2190';
    back.setAttribute('aria-label', page.layout.caption);
    back.addEventListener('click', () => showScreen('window', true));
    bar.prepend(back);
    compact.back = back;
    frame.prepend(bar);
    compact.tabs = bar;
    showScreen(compact.screen);
  }

  // One of the two screens while compact; `focus`: the focus goes into it,
  // as when the station opens.
  function showScreen(screen, focus = false) {
    compact.screen = screen;
    document.body.classList.toggle('velmora-screen-station', screen === 'station');
    if (compact.tabs) {
      for (const button of compact.tabs.querySelectorAll('[role="tab"]')) {
        const chosen = button.dataset.screen === screen;
        button.setAttribute('aria-selected', chosen ? 'true' : 'false');
        button.tabIndex = chosen ? 0 : -1;
      }
    }
    if (focus) {
      window.scrollTo(0, 0);
      if (screen === 'station') focusInto(station.element);
      else focusInto(windowElement);
    }
    // The diagram drawn for its width, which shows only on the window's screen.
    if (compact.on) layOutCompact();
  }

  // The station opens or closes: while compact, on its own screen.
  function followStationScreen(shown) {
    if (!compact.on) return;
    showTabs();
    showScreen(shown ? 'station' : 'window');
  }

  // A tablet held sideways: the window fits, but the station does not fit
  // beside it. With a touch screen the station then lies over the lower
  // right of the window as a drawer, the diagram, the voltage slider and
  // "Start" on the screen together; with a mouse, where scrolling costs
  // nothing, it stays below the window. True where it is a drawer.
  function fitDrawer(beside) {
    const coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    const drawer = !beside && coarse && scale >= (compact.rules || JSON.parse(api.arrangementJson())).compactBelowScale;
    station.element.classList.toggle('velmora-drawer', drawer);
    if (!drawer) return false;
    // The right half of the screen's lower three fifths (compact.css): over
    // the diagram's lower right corner and the filter's column, clear of
    // the tube's panel with the voltage slider on the left. Its controls in
    // the flow at touch size rather than the station scaled down to fit,
    // which made its buttons half a target high: in their order as on a
    // phone's station screen.
    station.element.style.transform = '';
    station.element.style.left = '';
    station.element.style.top = '';
    orderControls(station.element);
    frame.style.width = Math.ceil(page.layout.width * scale) + 'px';
    frame.style.height = Math.ceil(page.layout.height * scale) + 'px';
    return true;
  }

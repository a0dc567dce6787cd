// The diagram's context menu, and the station's charts' with their own
// entries (charts.js): opened by a right click, the keyboard or a long
// touch, gone through with the keys; and the diagram menu's commands.
// Uses: page, api (module_calls.js), scale (window.js), keyAction
// (controls.js), showContrast (control_state.js), copyDiagram, diagramPng,
// largeDiagramPng (diagram.js), download (files.js), addressChanged, stateLink
// (address.js), qrElement, showQrCode (qr_code.js), openStation
// (station.js), showMessage, kLongMessageMs, showFit (window.js),
// addToWorksheet, openWorksheet (worksheet.js), paper (print_view.js),
// chooseCompact (compact.js).

  let menuElement = null;

  // velmora_address_reach's answers: where a link to an address opens.
  const kAddressReach = { network: 0, file: 1, thisComputer: 2 };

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
    if (menuElement || qrElement || paper.element || paper.dialog || !page.ready) return;
    menuOwner = owner;
    const menu = document.createElement('div');
    menu.id = 'velmora-menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', owner === 'PaintBox1' ? page.menu.texts.diagramMenuLabel : page.menu.texts.chartMenuLabel);
    menu.tabIndex = -1;
    const place = servedOverHttp() ? 'pageOverHttp' : 'page';
    for (const entry of entries) {
      if (entry.offer && entry.offer !== 'always' && entry.offer !== place && entry.offer !== 'page') continue;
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
      case 'saveLargeDiagram':
        largeDiagramPng().then((blob) => download(blob, api.savedFileName(2)));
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
      case 'addToWorksheet': addToWorksheet(); break;
      case 'worksheet': openWorksheet(); break;
      case 'fitToWindow':
        api.setFit(api.fit() ? 0 : 1);
        showFit();
        addressChanged();
        break;
      case 'compactLayout': chooseCompact(); break;
      case 'highContrast':
        api.setContrast(page.contrast ? 0 : 1);
        showContrast();
        addressChanged();
        break;
      default: break;
    }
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
    // A link to a file, or to localhost, opens on this computer alone: the
    // line says so, and where the README says how to serve the page.
    const say = (line) => {
      const texts = page.menu.texts;
      const reach = api.addressReach(link);
      if (reach === kAddressReach.network) showMessage(line);
      else showMessage(line + ' ' + (reach === kAddressReach.file ? texts.linkOpensHereOnlyFromFile
        : texts.linkOpensHereOnlyFromThisComputer), kLongMessageMs);
    };
    written.then(() => {
      say(page.menu.texts.linkCopied);
      done('link');
    }, () => {
      say(page.menu.texts.linkNotCopied);
      done('refused');
    });
  }

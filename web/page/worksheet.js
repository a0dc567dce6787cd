// The teacher's worksheet on the page (paper/worksheet.h): states added one
// at a time from the diagram's menu with a title and a task, listed,
// removed, cleared, and shown as a paper in the print view. The module
// holds the worksheet; the page keeps its serialised form in the browser's
// local storage (as the desktop keeps the same text in a file), read once
// as the worksheet is first wanted. The links point at the page's own
// address where it is served; a page opened from disk asks for the school
// page's address with the first state added, keeps it with the worksheet,
// and shows it in the worksheet's dialog to be changed.
// Uses: page, api (module_calls.js), writeText (files.js), showMessage
// (window.js), paperDialog, showPaper, paperElement, paperTexts
// (print_view.js).

  const worksheet = {
    loaded: false,
    texts: null,
    unkept: false,         // the browser refused to store it
  };
  page.worksheet = worksheet;

  // The core's texts carry the desktop's accelerators (&Drucken): the page
  // shows them without.
  function worksheetTexts() {
    if (!worksheet.texts) {
      const texts = JSON.parse(api.worksheetTextsJson());
      for (const name of Object.keys(texts)) texts[name] = texts[name].replace(/&(.)/g, '$1');
      worksheet.texts = texts;
    }
    return worksheet.texts;
  }

  // The school page's address, as kept (the dialog's note gives an
  // example in the page's language).
  function addressField(texts) {
    return {
      name: 'address', label: texts.addressLabel, type: 'url', value: api.worksheetAddress(),
      maxLength: api.worksheetMostAddress(),
    };
  }

  // The page's own address, without the state in its fragment.
  function pageAddress() { return location.href.split('#')[0]; }

  function loadWorksheet() {
    if (worksheet.loaded) return;
    worksheet.loaded = true;
    let text = null;
    try {
      text = localStorage.getItem(api.worksheetStorageKey());
    } catch (error) {
      text = null;
    }
    if (text === null) return;
    writeText(text);
    const problem = api.worksheetRead();
    // A text changed by hand or cut short: the worksheet starts empty, the
    // stored text stays until the next change replaces it.
    if (problem) showMessage(problem);
  }

  function storeWorksheet() {
    try {
      localStorage.setItem(api.worksheetStorageKey(), api.worksheetText());
      worksheet.unkept = false;
    } catch (error) {
      worksheet.unkept = true;
    }
  }

  // "Zum Arbeitsblatt hinzufügen …": the state shown, with a title and a
  // task typed in.
  // A page opened from disk asks for the school page's address with the
  // first state added, as the desktop does; the worksheet's dialog changes
  // it later.
  function addToWorksheet() {
    loadWorksheet();
    const texts = worksheetTexts();
    const asksAddress = api.worksheetAsksAddress(pageAddress()) === 1 && api.worksheetAddress() === '';
    const fields = [
      { name: 'title', label: texts.titleLabel, maxLength: api.worksheetMostTitle() },
      { name: 'task', label: texts.taskLabel, multiline: true, maxLength: api.worksheetMostTask() },
    ];
    if (asksAddress) fields.push(addressField(texts));
    paperDialog({
      id: 'velmora-worksheet-add',
      title: texts.addTitle,
      fields,
      note: asksAddress ? texts.addressQuestion : '',
      buttons: [
        { id: 'velmora-worksheet-add-cancel', caption: texts.cancel },
        {
          id: 'velmora-worksheet-add-ok',
          caption: texts.add,
          answer: (values, line) => {
            const refused = asksAddress ? api.worksheetSetAddress(values.address) : '';
            if (refused) {
              line.textContent = refused;
              return false;
            }
            const problem = api.worksheetAdd(values.title, values.task);
            if (problem) {
              line.textContent = problem;
              return false;
            }
            storeWorksheet();
            showMessage(worksheet.unkept ? paperTexts().worksheetNotKept
              : `${texts.added} ${api.worksheetCount()}`);
            return true;
          },
        },
      ],
    });
  }

  // "Arbeitsblatt …": the entries with a button each to remove it, the
  // school page's address where the page has none that a tablet opens,
  // "Alle löschen", and the worksheet in the print view.
  function openWorksheet() {
    loadWorksheet();
    const texts = worksheetTexts();
    const asksAddress = api.worksheetAsksAddress(pageAddress()) === 1;
    const list = paperElement('div');
    const showList = () => {
      list.replaceChildren();
      const entries = JSON.parse(api.worksheetEntriesJson());
      list.appendChild(paperElement('p', '', entries.length ? texts.entriesLabel : texts.empty));
      if (!entries.length) return;
      const ol = paperElement('ol');
      ol.id = 'velmora-worksheet-entries';
      entries.forEach((entry, index) => {
        const li = paperElement('li', '', entry.title);
        const remove = paperElement('button', '', texts.remove);
        remove.type = 'button';
        remove.setAttribute('aria-label', `${texts.remove}: ${entry.title}`);
        remove.addEventListener('click', () => {
          api.worksheetRemove(index);
          storeWorksheet();
          showList();
          const stop = list.querySelector('button') || document.getElementById('velmora-worksheet-close');
          if (stop) stop.focus();
        });
        li.appendChild(remove);
        ol.appendChild(li);
      });
      list.appendChild(ol);
    };
    showList();
    const fields = asksAddress ? [addressField(texts)] : [];
    paperDialog({
      id: 'velmora-worksheet',
      title: texts.dialogTitle,
      extra: list,
      fields,
      note: asksAddress ? texts.addressNote : '',
      buttons: [
        {
          id: 'velmora-worksheet-clear',
          caption: texts.clear,
          answer: () => {
            if (!window.confirm(texts.clearQuestion)) return false;
            api.worksheetClear();
            storeWorksheet();
            showList();
            return false;
          },
        },
        { id: 'velmora-worksheet-close', caption: texts.close },
        {
          id: 'velmora-worksheet-print',
          caption: paperTexts().print,
          answer: (values, line) => {
            let address = pageAddress();
            if (asksAddress) {
              const problem = api.worksheetSetAddress(values.address);
              if (problem) {
                line.textContent = problem;
                return false;
              }
              storeWorksheet();
              address = api.worksheetAddress();
            }
            showPaper(api.worksheetPaperJson(address));
            return true;
          },
        },
      ],
    });
  }

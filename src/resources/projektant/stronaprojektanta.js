// The designer page's own behaviour. It runs in a world of its own beside
// the page, which itself runs no script: the template's content can see
// neither this code nor the program. Every handler is bound here with a
// listener; the page's markup carries none. The context menu is left to the
// view, which opens the program's own.
//
// The data field blocks ("itemv" + n) carry their box in millimetres in the
// attributes wx, wy, wi and he, always written with a decimal point; the
// block's inline style follows them, and the program reads the style back.
(function () {
    "use strict";

    const MmNaPiksel = 25.4 / 96;
    const pierwotne = new Map();
    let poczatek = null;

    const pola = () => Array.from(document.querySelectorAll('div[id^="itemv"]'));
    const zaznaczone = () => pola().filter((el) => el.getAttribute("selected") === "true");
    const pasek = () => document.getElementById("selection");
    const jestPolem = (el) => el instanceof HTMLElement && el.id.startsWith("itemv");
    const edytowane = (el) => jestPolem(el) && el.getAttribute("contenteditable") === "true";
    const naMm = (piksele) => Math.round(piksele * MmNaPiksel);
    const liczba = (el, nazwa) => parseFloat(String(el.getAttribute(nazwa) || "0").replace(",", ".")) || 0;
    const zapisz = (el, nazwa, wartosc) => el.setAttribute(nazwa, String(Math.round(wartosc * 10000) / 10000));

    function anuluj(e) {
        e.preventDefault();
        e.stopPropagation();
    }

    function zaznacz(el, tak) {
        el.setAttribute("selected", tak ? "true" : "false");
        el.className = tak ? "mydivsel" : "mydiv";
        if (tak)
            el.focus({ preventScroll: true });
    }

    function defocus() {
        pola().forEach((el) => zaznacz(el, false));
    }

    function selectObject(el, shift) {
        if (!shift)
            defocus();
        zaznacz(el, el.getAttribute("selected") !== "true");
    }

    function selectAll() {
        pola().forEach((el) => zaznacz(el, true));
    }

    // The rubber band in whole millimetres of the page.
    function ustawPasek(lewo, gora, szerokosc, wysokosc) {
        const p = pasek();
        p.style.left = lewo + "mm";
        p.style.top = gora + "mm";
        p.style.width = szerokosc + "mm";
        p.style.height = wysokosc + "mm";
        return p;
    }

    function prostokatPaska(e) {
        const dx = naMm(e.pageX - poczatek.x);
        const dy = naMm(e.pageY - poczatek.y);
        return {
            lewo: dx < 0 ? poczatek.mmX + dx : poczatek.mmX,
            gora: dy < 0 ? poczatek.mmY + dy : poczatek.mmY,
            szerokosc: Math.abs(dx),
            wysokosc: Math.abs(dy),
        };
    }

    // A press that draws no band must not leave the last one for the click
    // that follows it.
    function bezPaska(e) {
        anuluj(e);
        pasek().setAttribute("wi", "0");
        pasek().setAttribute("he", "0");
    }

    // Shift and Ctrl add fields to the selection by their clicks: a press
    // with either of them draws no band.
    function windowMouseDown(e) {
        if (e.ctrlKey || e.shiftKey) {
            bezPaska(e);
            return;
        }
        anuluj(e);
        const p = pasek();
        poczatek = { x: e.pageX, y: e.pageY, mmX: naMm(e.pageX), mmY: naMm(e.pageY) };
        ustawPasek(poczatek.mmX, poczatek.mmY, 0, 0);
        p.setAttribute("wx", String(poczatek.mmX));
        p.setAttribute("wy", String(poczatek.mmY));
        p.setAttribute("wi", "0");
        p.setAttribute("he", "0");
        p.setAttribute("scaled", "1");
        p.style.visibility = "visible";
    }

    function windowMouseMove(e) {
        anuluj(e);
        if (pasek().getAttribute("scaled") !== "1")
            return;
        const r = prostokatPaska(e);
        ustawPasek(r.lewo, r.gora, r.szerokosc, r.wysokosc);
    }

    function windowMouseUp(e) {
        const p = pasek();
        if (p.getAttribute("scaled") !== "1")
            return;
        const r = prostokatPaska(e);
        p.setAttribute("wx", String(r.lewo));
        p.setAttribute("wy", String(r.gora));
        p.setAttribute("wi", String(r.szerokosc));
        p.setAttribute("he", String(r.wysokosc));
        p.setAttribute("scaled", "0");
        p.style.visibility = "hidden";
    }

    function windowScroll() {
        const p = pasek();
        if (p.getAttribute("scaled") === "1") {
            p.setAttribute("scaled", "0");
            p.style.visibility = "hidden";
        }
    }

    // Only a block lying strictly inside the band is taken, so a plain
    // click, whose band is empty, takes none.
    function selectAllInRegion(e) {
        anuluj(e);
        const p = pasek();
        const lewo = liczba(p, "wx");
        const gora = liczba(p, "wy");
        const prawo = lewo + liczba(p, "wi");
        const dol = gora + liczba(p, "he");
        for (const el of pola()) {
            const x = liczba(el, "wx");
            const y = liczba(el, "wy");
            const w = x > lewo && y > gora && x + liczba(el, "wi") < prawo && y + liczba(el, "he") < dol;
            if (w)
                zaznacz(el, true);
            else if (!e.shiftKey)
                zaznacz(el, false);
        }
    }

    function przesun(atrybut, wlasnosc, krok) {
        for (const el of zaznaczone()) {
            zapisz(el, atrybut, liczba(el, atrybut) + krok);
            el.style[wlasnosc] = el.getAttribute(atrybut) + "mm";
        }
    }

    // A block never gets narrower than 2 mm nor lower than 3 mm by the
    // keyboard; it may always grow.
    function zmienRozmiar(atrybut, wlasnosc, najmniej, krok) {
        for (const el of zaznaczone()) {
            if (krok <= 0 && liczba(el, atrybut) <= najmniej)
                continue;
            zapisz(el, atrybut, liczba(el, atrybut) + krok);
            el.style[wlasnosc] = el.getAttribute(atrybut) + "mm";
            el.style.clip = "rect(0mm, " + el.getAttribute("wi") + "mm, " + el.getAttribute("he") + "mm, 0mm)";
        }
    }

    const Wyrownania = { 76: "left", 69: "center", 82: "right", 74: "justify" };
    const Strzalki = {
        37: ["wx", "left", -1],
        38: ["wy", "top", -1],
        39: ["wx", "left", 1],
        40: ["wy", "top", 1],
    };

    function reactOnKey(e) {
        const k = e.keyCode;
        if (e.ctrlKey && Wyrownania[k]) {
            zaznaczone().forEach((el) => (el.style.textAlign = Wyrownania[k]));
            return;
        }
        const strzalka = Strzalki[k];
        if (!strzalka)
            return;
        if (e.shiftKey && !e.ctrlKey) {
            if (strzalka[0] === "wx")
                zmienRozmiar("wi", "width", 2, strzalka[2]);
            else
                zmienRozmiar("he", "height", 3, strzalka[2]);
            return;
        }
        przesun(strzalka[0], strzalka[1], e.ctrlKey ? strzalka[2] * 0.25 : strzalka[2]);
    }

    function windowKeyDown(e) {
        const k = e.keyCode;
        if (!e.altKey && ((e.ctrlKey && (k === 80 || k === 78)) || k === 116)) {
            anuluj(e);
            return;
        }
        if (edytowane(e.target))
            return;
        if (e.ctrlKey && !e.altKey && k === 65) {
            anuluj(e);
            selectAll();
            return;
        }
        if (jestPolem(e.target)) {
            anuluj(e);
            reactOnKey(e);
        }
    }

    function itemMouseDown(e) {
        const el = e.currentTarget;
        if (edytowane(el)) {
            e.stopPropagation();
            return;
        }
        anuluj(e);
        if (e.button === 2 && el.getAttribute("selected") !== "true")
            selectObject(el, e.shiftKey);
    }

    function itemClick(e) {
        const el = e.currentTarget;
        e.stopPropagation();
        if (edytowane(el))
            return;
        e.preventDefault();
        selectObject(el, e.shiftKey);
    }

    function dblClick(e) {
        const el = e.currentTarget;
        anuluj(e);
        el.setAttribute("contenteditable", "true");
        el.focus();
    }

    // Leaving a field one typed into ends the typing; a click on another
    // field keeps the selection that click makes.
    function fieldExit(e) {
        if (!edytowane(e.currentTarget))
            return;
        e.currentTarget.setAttribute("contenteditable", "false");
        if (!jestPolem(e.relatedTarget))
            defocus();
    }

    function blokujPoza(e) {
        if (!edytowane(e.target))
            e.preventDefault();
    }

    // The blocks are placed absolutely, so the body has no height of its
    // own: a press beside them lands on the document, not on the body.
    function przygotuj() {
        document.addEventListener("mousedown", windowMouseDown);
        document.addEventListener("mousemove", windowMouseMove);
        document.addEventListener("mouseup", windowMouseUp);
        document.addEventListener("click", selectAllInRegion);
        document.addEventListener("keydown", windowKeyDown);
        document.addEventListener("selectstart", blokujPoza);
        document.addEventListener("dragstart", (e) => e.preventDefault());
        document.addEventListener("dragover", (e) => e.preventDefault());
        window.addEventListener("scroll", windowScroll);
        // A press on a fixed text or a picture starts no band; a frame is
        // only a border, and one around the whole page must not keep the
        // band from the page.
        for (const el of document.querySelectorAll('div[id^="itemp"], div[id^="itemg"]'))
            if (el.id.startsWith("itemp") || el.querySelector("img"))
                el.addEventListener("mousedown", bezPaska);
        for (const el of pola()) {
            pierwotne.set(el.id, el.innerHTML);
            el.addEventListener("mousedown", itemMouseDown);
            el.addEventListener("click", itemClick);
            el.addEventListener("dblclick", dblClick);
            el.addEventListener("focusout", fieldExit);
        }
    }

    // What the program reads back: every data field block as it stands.
    function stan() {
        return JSON.stringify(
            pola().map((el) => {
                const s = el.style;
                return {
                    id: el.id,
                    left: s.left,
                    top: s.top,
                    width: s.width,
                    height: s.height,
                    fontFamily: s.fontFamily,
                    fontSize: s.fontSize,
                    letterSpacing: s.letterSpacing,
                    fontWeight: s.fontWeight,
                    fontStyle: s.fontStyle,
                    textDecoration: s.textDecoration,
                    textAlign: s.textAlign,
                    textIndent: s.textIndent,
                    lineHeight: s.lineHeight,
                    html: el.innerHTML,
                    htmlPoczatkowy: pierwotne.has(el.id) ? pierwotne.get(el.id) : el.innerHTML,
                };
            })
        );
    }

    const ids = () => zaznaczone().map((el) => el.id);

    // What of a data field's block the program changes with the field's
    // properties but does not read back with the page.
    function blok(id) {
        const el = document.getElementById(id);
        if (!jestPolem(el))
            return null;
        return JSON.stringify({ marginTop: el.style.marginTop, clip: el.style.clip, he: el.getAttribute("he") || "" });
    }

    // Only the properties the field dialog sets are taken; an empty value
    // clears one. A family not yet quoted is quoted, whatever it holds.
    const Wlasnosci = [
        "fontFamily",
        "fontSize",
        "letterSpacing",
        "fontWeight",
        "fontStyle",
        "textDecoration",
        "textIndent",
        "lineHeight",
        "marginTop",
        "top",
        "height",
        "clip",
    ];

    function ustaw(id, styl, atrybuty) {
        const el = document.getElementById(id);
        if (!jestPolem(el))
            return false;
        for (const nazwa of Wlasnosci) {
            const wartosc = String(styl[nazwa] ?? "");
            if (nazwa === "fontFamily")
                el.style.fontFamily = !wartosc || /^["']/.test(wartosc) ? wartosc : JSON.stringify(wartosc);
            else if (nazwa === "clip")
                el.style.clip = wartosc.replace(/^rect\s+\(/, "rect(");
            else
                el.style[nazwa] = wartosc;
        }
        for (const nazwa of ["wy", "he"])
            el.setAttribute(nazwa, String(atrybuty[nazwa] ?? ""));
        return true;
    }

    window.projektant = { stan, zaznaczone: ids, blok, ustaw };
    if (document.readyState === "loading")
        document.addEventListener("DOMContentLoaded", przygotuj);
    else
        przygotuj();
})();

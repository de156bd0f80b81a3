#!/usr/bin/env python3
"""Fills the translation catalogues after lupdate.

The sources are the texts of the Polish interface: the given captions (Polish
and English mixed) and the editor's own texts, written in English.
slmed_pl.ts keeps the given captions and says the editor's own texts in Polish
(scripts/translations_pl.py). slmed_en.ts takes the English text below for
every Polish source, and the source itself for texts that are English already;
a few English captions with a slip in them are put right on the way.

Usage: fill_translations.py PL.ts EN.ts
Exits 1 and names the texts when a Polish-looking source has no English text,
or an English source is neither a given caption, an exception nor translated.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import translations_pl  # noqa: E402

EN = {
    # Menus, buttons and window captions.
    "Testuj": "Test",
    "Eksport camp xml": "Export camp xml",
    "Eksportuj wszystkie dialogi (dialog_text.txt)": "Export all dialogues (dialog_text.txt)",
    "Importuj dialogi (dialog_text.txt)": "Import dialogues (dialog_text.txt)",
    "Resetuj": "Reset",
    "Importuj": "Import",
    "Importuj wszystko": "Import everything",
    "Importuj i utnij": "Import and cut",
    "Szablony statków": "Ship templates",
    "Nazwa szablonu": "Template name",
    "Opcje": "Options",
    "Nazwa trasy": "Route name",
    "Szablony tras": "Route templates",
    "Eksportuj wszystko": "Export everything",
    "Eksportuj BRIEFING.*": "Export BRIEFING.*",
    "Eksportuj CAMP.*": "Export CAMP.*",
    "Eksportuj i testuj MODULE.*": "Export and test MODULE.*",
    "Eksportuj wszystko i testuj": "Export everything and test",
    "Eksportuj wszystkie dialogi do plikow tekstowych": "Export all dialogues to text files",
    "Eksoprtuj MODULE.*": "Export MODULE.*",
    "Resetuj misje": "Reset mission",
    "Usuń informacje o misji": "Delete the mission info",
    "Usuń misję i odprawę": "Delete the mission and its briefing",
    "Usuń tylko misje": "Delete the mission only",
    "Usuń tylko odprawę": "Delete the briefing only",
    "Przesuń do góry": "Move up",
    "Przesuń na dół": "Move down",
    "Plik": "File",
    "Kodowanie znaków": "Character encoding",
    "Ustawienia": "Settings",
    "Język": "Language",
    "Gra": "Game",
    "Typ gry": "Game type",
    "Parametr": "Parameter",
    "Wybierz język.": "Choose a language first.",
    "Wybierz": "Choose",
    "Symulator": "Simulator",
    "System or Symulator\\Campagin : Not used\\Briefing : Other dialog":
    "System or Simulator\\Campaign: Not used\\Briefing: Other dialog",
    # The scene tests of the briefing tab.
    "Testuj - Odprawa przed misją": "Test - Briefing before the mission",
    "Testuj - Po wykonaniu zadania (Tylko źle wykonana misja)": "Test - After the mission (failed mission only)",
    "Testuj - Bar": "Test - Bar",
    "Testuj - Biuro pułkownika": "Test - The colonel's office",
    "Testuj - Hangar, Odznaczenie Brązową Gwiazdą": "Test - Hangar, Bronze Star award",
    "Testuj - Pogrzeb w przestrzeni wszystkich pilotów": "Test - Space funeral of all pilots",
    "Testuj - Pogrzeb w przestrzeni gracza": "Test - Space funeral of the player",
    # Templates and the generator.
    "Narzędzia": "Tools",
    "Szablony": "Templates",
    "Nadpisz": "Overwrite",
    "&Zastąp": "&Replace",
    "Zamknij": "Close",
    "Anuluj": "Cancel",
    "Typ misji": "Mission type",
    "Statek gracz": "Player ship",
    "Skrzydłowy": "Wingman",
    "Ilość punktów nawigacyjnych": "Number of nav points",
    "Fale": "Waves",
    "Dodatkowy skrzydłowy": "Extra wingmen",
    "Wrogie statki": "Enemy ships",
    "Dodaj losowe asteroidy.": "Add random asteroids.",
    "Dodaj losowe pola minowe": "Add random minefields",
    "Statki": "Ships",
    "Używaj skryptu lua do generowania misji.": "Use a lua script to generate the mission.",
    "Pozycja 0 w misji typu obrona (defend) oznacza obronę statku dowodzenia. Inna wartość (też w misji "
    "typu defend) utworzy punkty nawigacyjne i losuje statek do obrony. W innych misjach jest to ilość "
    "punktów nawigacyjnych.":
    "In a defend mission, 0 means defending the command ship; another value (also in a defend mission) "
    "creates nav points and picks a ship to defend at random. In other missions it is the number of nav "
    "points.",
    'Ilość wrogich atakow na obiekt. Stosowane w misjach "attack" i "defend".':
    'The number of enemy attacks on the target. Used in "attack" and "defend" missions.',
    "Czy skasować wybrane element?": "Delete the selected item?",
    "Taka nazwa już istnieje. Czy nadpisać?": "This name exists already. Overwrite it?",
    "Brak nazwy.": "No name.",
    "Name Weypoint Trase": "Name the route",
    "Templates ships": "Ship templates",
    "Escort, Defend, Rendev": "Escort, Defend, Rendezvous",
    # Message resources.
    "-1 - Nic; Dla SL,VR1,VR2 : 0 - MIDGAME.V00; 1 - MIDGAME.V01; 2 - MIDGAME.V02; Jeżeli posiadamy VR1 to : "
    "3 - MIDGAME.V03; 4 - MIDGAME.V04; 5  - MIDGAME.V05; Jeżeli posiadamy VR2 to : 6  - MIDGAME.V06; 7  - "
    "MIDGAME.V07; 8  - MIDGAME.V08; Tylko dla SL : 64 - zakończenie gry sukcesem; 65 - zakończenie gry "
    "porażką; Dla VR2 można tworzyć nowe pliki MIDGAME. Ich numeracja jest od 0 do 99. np MIDGAME.V10, "
    "MIDGAME.V56 itd.":
    "-1 - none; for SL, VR1, VR2: 0 - MIDGAME.V00; 1 - MIDGAME.V01; 2 - MIDGAME.V02; with VR1 also: "
    "3 - MIDGAME.V03; 4 - MIDGAME.V04; 5 - MIDGAME.V05; with VR2 also: 6 - MIDGAME.V06; 7 - MIDGAME.V07; "
    "8 - MIDGAME.V08; SL only: 64 - the game ends in victory; 65 - the game ends in defeat. VR2 can have new "
    "MIDGAME files, numbered 0 to 99, e.g. MIDGAME.V10, MIDGAME.V56 and so on.",
    "W którym punkcie nawigacyjnym zostanie zainicjowany statek gracza oraz skrzydłowi. Zawsze jest to punkt "
    "nawigacyjny 0 i tak pozostawić.":
    "The nav point where the player's ship and the wingmen start. It is always nav point 0; leave it so.",
    "Ilość aktywnych misji w danym systemie.": "The number of active missions in the system.",
    "Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.":
    "When the last mission of the active system succeeds, the campaign goes on to this system.",
    "Źle wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.":
    "When the last mission of the active system fails, the campaign goes on to this system.",
    "Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.":
    "When the last mission of the active system succeeds, this ship is available in the next system.",
    "Żle wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.":
    "When the last mission of the active system fails, this ship is available in the next system.",
    "Statek gracza.": "The player's ship.",
    "W polach typów statków podaj dokładnie te typy, które mają statki ustawione w polach Ship 1-10 tego "
    "punktu nawigacyjnego; nigdy typu statku gracza ani jego skrzydłowego. Statek innego typu pojawi się "
    "wtedy tylko na radarze. Statek eskortowany ustaw w polu Ship w punkcie startowym, a w dalszych punktach "
    "wpisz tylko jego typ, na przykład transportowiec Mule w punkcie 0 jako statek, a w punkcie 2 jako typ.":
    "In the ship type boxes give exactly the types of the ships set in the boxes Ship 1-10 of this nav point; "
    "never the type of the player's ship or wingman. A ship of another type then shows only on the radar. "
    "Put an escorted ship into a Ship box at the start nav point and only its type at the later nav points, "
    "for example the Mule transport as a ship at nav point 0 and as a type at nav point 2.",
    "Dostępne statki w wybranym punkcie nawigacyjnym. Do slotów „Ship1-10” nie dodajemy statku gracza oraz "
    "jego skrzydłowego.":
    "The ships at the selected nav point. Do not put the player's ship or wingman into the boxes "
    "\u201cShip1-10\u201d.",
    "Rozkazy gracza: Patrol - przelot przez punkty nawigacyjne, cel to numer punktu; Escort - ochrona "
    "statku, cel to slot eskortowanego statku, a statki konwoju wpisz w polach Convoy ship; Attack - "
    "zniszczenie celu, cel to slot atakowanego statku; Rendezvous - spotkanie, cel to slot statku, z którym "
    "gracz się spotyka; Defend - obrona, cel to slot bronionego statku, na przykład lotniskowca Bastion.":
    "The player's orders: Patrol - fly through the nav points, the target is a nav point number; Escort - "
    "protect a ship, the target is the escorted ship's slot and the convoy goes into the Convoy ship boxes; "
    "Attack - destroy the target, the target is the attacked ship's slot; Rendezvous - meet a ship, the "
    "target is its slot; Defend - protect a ship, the target is the defended ship's slot, for example the "
    "carrier Bastion.",
    "Brak nazwy": "No name",
    "Jest to tak zwana „fala”. Jeśli w danym punkcie nawigacyjnym zostały ustawione jakieś wrogie statki "
    "(slot ship1 – ship10) to tu podajemy wartość 1. Oznacza to pierwszą falę. Jeśli pozostawimy 0, to "
    "wrogie statki nie pojawią się w punkcie nawigacyjnym. Takich fal można ustawić więcej 1,2,3 .itd. "
    "Więcej na ten temat w samouczku.":
    "This is the \u201cwave\u201d. When enemy ships are set at this nav point (boxes ship1 - ship10), enter 1 "
    "here: the first wave. If you leave 0, the enemy ships will not appear at the nav point. More waves can "
    "be set: 1, 2, 3 and so on. The tutorial says more about it.",
    "Położenie punktu nawigacyjnego (X,Y,Z) oraz jego zasięg – promień (Radius).":
    "The position of the nav point (X, Y, Z) and its reach, the radius (Radius).",
    "Wybierz strefę misji.  Kiedy wybierzemy 0, to w polu „Cel” ustawiamy cel następnego punktu "
    "nawigacyjnego do którego ma lecieć statek gracza. Wybierając 1, oznacza wybór głównego statku "
    "dowodzenia. Jest to powrót do bazy. W polu „Cel” z listy ustawiamy nasz główny statek dowodzenia.  "
    "Wybierając 2 lub 3 oznacza wybór statku przyjaznego. W polu „Cel” z listy wybieramy statek nam "
    "przyjazny (np. jakiś transportowiec do obrony lub eskorty).  Wybierając pozycję ostatnią 4 będzie to "
    "wybór  statku wroga. W polu „Cel” z listy wybieramy wrogi statek.":
    "Choose the objective. With 0, \u201cTarget\u201d is the next nav point the player's ship flies to. "
    "1 chooses the command ship: the return to base; choose your command ship as \u201cTarget\u201d. 2 or 3 "
    "choose a friendly ship: choose it as \u201cTarget\u201d (for example a transport to defend or escort). "
    "The last entry, 4, chooses an enemy ship: choose the enemy ship as \u201cTarget\u201d.",
    "Druga planeta lub inny obiekt w tle: dla gry podstawowej z pierwszym dodatkiem wartości od -1 do 24, "
    "dla drugiego dodatku od -1 do 31. Większe wartości powodują błąd gry. Aby dodać kolejne, trzeba zmienić "
    "plik obrazów planet gry narzędziem pakującym.":
    "A second planet or another object in the background: -1 to 24 for the base game with its first "
    "expansion, -1 to 31 for the second expansion. Larger values make the game report an error. Adding more "
    "needs the game's planet picture file changed with the packing tool.",
    "Wybierz który statek jest przywódcą skrzydłowym.": "Choose the ship that leads the wing.",
    "Wybierz który statek jest dowódcą eskadry. Możesz podać inny statek np. transporter, krążownik itp. w "
    "innym przypadku ustaw taką samą wartość jak w polu „Przywódca skrzydłowy”.":
    "Choose the ship that leads the squadron. It may be another ship, such as a transport or a cruiser; "
    "otherwise set the same value as \u201cWingLeader\u201d.",
    "Ustaw prędkość. ": "Set the speed. ",
    "Ustawa z przodu nazwy kropkę (.) aby ukryć punkt nawigacyjny na ekranie radaru. Jeżeli na przykład "
    "pomiędzy punktem A i B ustawimy ukryty taki punkt, to lecąc z punktu A do B pomiędzy nim możemy "
    "napotkać wrogie myśliwce. Takie punkty też mogą być włączane lub wyłączane przez wyzwalacze.":
    "Put a dot (.) in front of the name to hide the nav point on the radar screen. With such a hidden point "
    "between points A and B, for example, the player may meet enemy fighters on the way from A to B. "
    "Triggers can switch such points on and off.",
    "Ustawa z przodu nazwy znak zapytania (?), aby utworzyć z punktu do którego będzie trzeba lecieć punkt "
    "nieznany. Taki punkt będzie miał na początku misji automatycznie zmienioną nazwę na UNKNOWN. Po "
    "odwiedzeniu tego punktu nawigacyjnego jego nazwa z UNKNOWN zostanie zmieniona.":
    "Put a question mark (?) in front of the name to make a destination an unknown point. At the start of "
    "the mission it is renamed UNKNOWN; once the nav point is visited it gets its name back.",
    "Misja %i": "Mission %i",
    "Misja %i Ustawienia": "Mission %i Settings",
    "Misja %i Statki": "Mission %i Ships",
    "Nieznana wartość Systemu = %i": "Unknown system value = %i",
    "Nieznana wartość misji = %i": "Unknown mission value = %i",
    "Nieznana wartość weypointu = %i": "Unknown nav point value = %i",
    'Niemożna testować misji w trybie "Veiled Raid 1". Uruchom grę w inny sposob.':
    'A mission cannot be tested in "Veiled Raid 1" mode. Start the game another way.',
    "Niemożna usunąć": "Cannot be deleted",
    "Tylko Starlance 1!": "Starlance 1 only!",
    "Zostaną zaimportowane tylko teksty z pliku tekstowego. UWAGA! Jeśli plik zawiera więcej linijek "
    "tekstowych niż element docelowy, to one zostaną dodane lub ucięte. Czy zaimportować plik?":
    "Only the texts of the text file are imported. NOTE! If the file has more lines than the conversation, "
    "they are added or cut off. Import the file?",
    "Brak pliku: %s": "File missing: %s",
    "Sprawź katalog:": "Check the directory:",
    "$T - godzina, $D - dzien,  $C - nick gracza, $L - ilość zestrzeleń przez drugiego skrzydłowego, $K - "
    "ilość zestrzeleń przez gracza, $R - stopień gracza, $N - imię gracza, $NEW_LINE - pisanie tekstu od "
    "nowej linii":
    "$T - time, $D - day, $C - the player's call sign, $L - kills of the second wingman, $K - kills of the "
    "player, $R - the player's rank, $N - the player's name, $NEW_LINE - go on on a new line",
    # English captions with a slip in them.
    "Campagins": "Campaigns",
    "Weypoint name": "Waypoint name",
    "Ships type avaible in nav point": "Ship types available at the nav point",
    "Ships avaible in nav point": "Ships available at the nav point",
    "Import brefing room": "Import briefing room",
}

# English sources the Polish interface says in Polish: the load and save errors.
PL = {
    '"%1" is an invalid integer': '"%1" nie jest poprawną liczbą całkowitą',
    "List index out of bounds (%1)": "Indeks listy poza zakresem (%1)",
    "File not found.": "Nie znaleziono pliku.",
    "The file cannot be read: %1.": "Nie można odczytać pliku: %1.",
    "It is a directory, not a regular file.": "To jest katalog, a nie zwykły plik.",
    "It is a FIFO, not a regular file.": "To jest kolejka FIFO, a nie zwykły plik.",
    "It is a device, not a regular file.": "To jest urządzenie, a nie zwykły plik.",
    "It is a socket, not a regular file.": "To jest gniazdo, a nie zwykły plik.",
    "It is not a regular file.": "To nie jest zwykły plik.",
    "The file is too large (%1; files above %2 are refused, setting MaxFileSizeMB).":
    "Plik jest za duży (%1; pliki większe niż %2 są odrzucane, ustawienie MaxFileSizeMB).",
    "Not enough memory to read the file.": "Za mało pamięci, aby odczytać plik.",
    "Not enough memory to read the file (%1).": "Za mało pamięci, aby odczytać plik (%1).",
    "Not enough memory to load the project.": "Za mało pamięci, aby wczytać projekt.",
    "No game is chosen.": "Nie wybrano gry.",
    "The game has no game profile.": "Gra nie ma profilu gry.",
    "The game has no project template.": "Gra nie ma szablonu projektu.",
    'Cannot write "%1": %2': 'Nie można zapisać "%1": %2',
    'Cannot create the directory "%1": %2': 'Nie można utworzyć katalogu "%1": %2',
}

PL.update(translations_pl.PL)

# Texts with a count: their forms (English: one, other; Polish: one, few, many).
PLURAL_EN = {
    'List index out of bounds (%1): field %2 "%3" is missing; the line has %n field(s), %4 expected':
    ('List index out of bounds (%1): field %2 "%3" is missing; the line has %n field, %4 expected',
     'List index out of bounds (%1): field %2 "%3" is missing; the line has %n fields, %4 expected'),
    'List index out of bounds (%1): "%2" has %n number(s), %3 expected':
    ('List index out of bounds (%1): "%2" has %n number, %3 expected',
     'List index out of bounds (%1): "%2" has %n numbers, %3 expected'),
}
PLURAL_PL = {
    'List index out of bounds (%1): field %2 "%3" is missing; the line has %n field(s), %4 expected':
    ('Indeks listy poza zakresem (%1): brak pola %2 "%3"; wiersz ma %n pole, oczekiwano %4',
     'Indeks listy poza zakresem (%1): brak pola %2 "%3"; wiersz ma %n pola, oczekiwano %4',
     'Indeks listy poza zakresem (%1): brak pola %2 "%3"; wiersz ma %n pól, oczekiwano %4'),
    'List index out of bounds (%1): "%2" has %n number(s), %3 expected':
    ('Indeks listy poza zakresem (%1): "%2" ma %n liczbę, oczekiwano %3',
     'Indeks listy poza zakresem (%1): "%2" ma %n liczby, oczekiwano %3',
     'Indeks listy poza zakresem (%1): "%2" ma %n liczb, oczekiwano %3'),
}
PLURAL_PL.update(translations_pl.PLURAL_PL)
PLURAL_EN.update({
    "%1 missions active but only %n have content":
    ("%1 missions active but only %n has content", "%1 missions active but only %n have content"),
    "%n error(s)": ("%n error", "%n errors"),
    "%n warning(s)": ("%n warning", "%n warnings"),
    "%n dialogue text file(s) written.": ("%n dialogue text file written.", "%n dialogue text files written."),
    "(%n mission(s))": ("(%n mission)", "(%n missions)"),
    "%n route(s)": ("%n route", "%n routes"),
})

KEPT = translations_pl.kept_texts(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "i18n",
                                                "kept_texts.txt"))

# An English word in a source (placeholders aside).
ENGLISH = re.compile("[A-Za-z]{2,}")

# Words that give a source away as Polish.
POLISH = re.compile(
    "[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]|\\b(zapisz|otw[oó]rz|nowy|usu|dodaj|brak|nazwa|misj|szablon|ustaw|wczytaj|"
    "eksp|import(uj|owa)|tak|nie|plik|katalog|projekt|statek|statk|punkt|testuj|wybierz|kasuj|kopiuj|wklej|"
    "wytnij|zamknij|anuluj|opcje|dialogi|tras|edytuj|resetuj|wszystk|tylko|gra|typ|parametr|czy|lub|oraz|"
    "fale|statki|szablony|nadpisz|ilo)\\b",
    re.I)


def polish(context, source, comment):
    inside = translations_pl.PL_IN.get(context, {})
    text = inside.get((source, comment), inside.get(source))
    return text if text is not None else PL.get(source)


def untranslated(source):
    """An English source the Polish catalogue must not keep as it is."""
    plain = re.sub("%[0-9ns]", "", source)
    return ENGLISH.search(plain) and not POLISH.search(source) and source not in EN and source not in KEPT


def fill(path, english):
    tree = ET.parse(path)
    missing = []
    for context in tree.iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            missing += fill_message(name, message, english)
    ET.indent(tree, space="    ")
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    return missing


def fill_message(context, message, english):
    source = message.find("source").text or ""
    translation = message.find("translation")
    missing = []
    if english:
        text = EN.get(source)
        if text is None:
            if POLISH.search(source):
                return [source]
            text = source
    else:
        comment = message.find("comment")
        text = polish(context, source, comment.text if comment is not None else None)
        if text is None:
            if untranslated(source) and source not in PLURAL_PL:
                missing.append(f"{context}: {source}")
            text = source
    if message.get("numerus") == "yes":
        for form in list(translation):
            translation.remove(form)
        forms = (PLURAL_EN if english else PLURAL_PL).get(source, (text,) * (2 if english else 3))
        for form in forms:
            ET.SubElement(translation, "numerusform").text = form
        translation.text = None
    else:
        translation.text = text
    translation.attrib.pop("type", None)
    return missing


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    failed = False
    for path, english, what in ((sys.argv[1], False, "Polish"), (sys.argv[2], True, "English")):
        missing = fill(path, english)
        if missing:
            failed = True
            print(f"No {what} text for:", file=sys.stderr)
            for m in missing:
                print("  " + repr(m), file=sys.stderr)
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()

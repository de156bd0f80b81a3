"""The Polish texts of the editor's own English sources, for fill_translations.py.

The interface's given captions stay as they are in Polish, mixed with English
by design; every other English source needs a Polish text here, or a line in
i18n/kept_texts.txt with the texts that read the same in Polish ("OK").
"""

PL = {
    # Recent projects and help.
    'Open &Recent': 'Otwórz &ostatnie',
    '&Help': 'Pomo&c',
    'Keyboard shortcuts': 'Skróty klawiszowe',
    'Read me': 'Plik README',
    'Untitled': 'Bez nazwy',
    '(none)': '(brak)',
    'Clear the list': 'Wyczyść listę',
    '%1 is no longer there; it was taken off the recent projects.':
    '%1 już nie istnieje; usunięto go z ostatnich projektów.',
    'Command': 'Polecenie',
    'Keys': 'Klawisze',
    'No program to show %1 was found.': 'Nie znaleziono programu, który pokaże %1.',
    'The README is not installed with this copy of the editor.':
    'Plik README nie jest zainstalowany z tą kopią edytora.',
    'Text colour': 'Kolor tekstu',
    'Order': 'Rozkaz',
    'Where': 'Miejsce',
    'Problem': 'Problem',
    'Double-click a problem to go to its field':
    'Kliknij problem dwukrotnie, aby przejść do jego pola',
    'No project open.': 'Nie otwarto projektu.',
    'No problems found.': 'Nie znaleziono problemów.',
    'nav point %1': 'punkt nawigacyjny %1',
    'nav point %1 (%2)': 'punkt nawigacyjny %1 (%2)',
    'flight plan %1': 'plan lotu %1',
    'map entry %1': 'pozycja mapy %1',
    'no ship chosen': 'nie wybrano statku',
    'points past the last slot (%1)': 'wskazuje poza ostatni slot (%1)',
    'points at empty slot %1': 'wskazuje pusty slot %1',
    'points past the last nav point (%1)': 'wskazuje poza ostatni punkt nawigacyjny (%1)',
    'points at unused nav point %1': 'wskazuje nieużywany punkt nawigacyjny %1',
    'no player ship chosen': 'nie wybrano statku gracza',
    'ships of another side are listed but Wave is 0: they will not appear':
    'podano statki innej strony, ale Wave wynosi 0: nie pojawią się',
    'ship type %1 does not exist': 'typ statku %1 nie istnieje',
    'ship type %1 (%2) is listed but no ship listed here has it':
    'podano typ statku %1 (%2), ale żaden statek w tym punkcie nie jest tego typu',
    "trigger action %1 is not in the profile's list": 'akcji wyzwalacza %1 nie ma na liście profilu',
    'is its own wing leader': 'jest swoim własnym przywódcą skrzydła',
    'is its own flight leader': 'jest swoim własnym dowódcą eskadry',
    'wing leaders go round in a loop: %1': 'przywódcy skrzydła tworzą pętlę: %1',
    'flight leaders go round in a loop: %1': 'dowódcy eskadry tworzą pętlę: %1',
    "objective %1 is not in the profile's list": 'zadania %1 nie ma na liście profilu',
    'branches to system 0, which is not played': 'prowadzi do systemu 0, w którym się nie gra',
    'branches to system %1, past the last system (%2)':
    'prowadzi do systemu %1, poza ostatni system (%2)',
    'branches to system %1, which has no missions': 'prowadzi do systemu %1, który nie ma misji',
    'command "%1" does not read: "%2" is an invalid integer':
    'nie można odczytać polecenia "%1": "%2" nie jest poprawną liczbą całkowitą',
    'command "%1" jumps to text %2, past the %3 active lines':
    'polecenie "%1" skacze do tekstu %2, poza %3 aktywnych wierszy',
    'the conversation is active but its line 0 is not': 'rozmowa jest aktywna, ale jej wiersz 0 nie',
    'the navigation map shows nav point %1, past the last one (%2)':
    'mapa nawigacyjna pokazuje punkt %1, poza ostatnim (%2)',
    'the navigation map shows unused nav point %1':
    'mapa nawigacyjna pokazuje nieużywany punkt nawigacyjny %1',
    '%1, %2. Double-click one to go to its field.':
    '%1, %2. Kliknij dwukrotnie, aby przejść do pola.',
    'Scene': 'Scena',
    'Scene settings for this conversation': 'Ustawienia sceny tej rozmowy',
    'Colour': 'Kolor',
    'Wizard': 'Kreator',
    '(no presets)': '(brak ustawień)',
    'Add conversations': 'Dodanie rozmów',
    'Add line': 'Dodanie wiersza',
    'Import briefing': 'Import odprawy',
    'Import conversation': 'Import rozmowy',
    'Import texts': 'Import tekstów',
    'Import ships': 'Import statków',
    'Import mission': 'Import misji',
    'system 0!': 'system 0!',
    '%1 missions, %2': 'misje: %1, %2',
    'not reached': 'nieosiągalny',
    'The language catalogue %1 is too large.': 'Katalog językowy %1 jest za duży.',
    'The language catalogue %1 is damaged at byte %2 (%3).':
    'Katalog językowy %1 jest uszkodzony w bajcie %2 (%3).',
    'The language catalogue %1 cannot be loaded.': 'Nie można wczytać katalogu językowego %1.',
    'Cancel': 'Anuluj',
    'Command entry "%1": %2': 'Polecenie "%1": %2',
    'Close': 'Zamknij',
    'The %1 document was not exported:\n%2': 'Dokument %1 nie został wyeksportowany:\n%2',
    '\n\nWritten before it: %1.': '\n\nZapisane wcześniej: %1.',
    '%1 exported; the packing tool %2 is missing, nothing was packed.':
    'Wyeksportowano %1; brak narzędzia pakującego %2, nic nie spakowano.',
    '%1 exported; packing tool started.': 'Wyeksportowano %1; uruchomiono narzędzie pakujące.',
    '%1 exported; the packing tool could not be started.':
    'Wyeksportowano %1; nie udało się uruchomić narzędzia pakującego.',
    'Exported %1 into %2.': 'Wyeksportowano %1 do %2.',
    'The game was not started: %1 is missing, so the game would run with old data.':
    'Gra nie została uruchomiona: brak %1, więc gra działałaby na starych danych.',
    'Test run stopped: %1 is missing.': 'Test przerwany: brak %1.',
    'Game started in DOSBox.': 'Gra uruchomiona w DOSBox.',
    'DOSBox could not be started.': 'Nie udało się uruchomić DOSBox.',
    '%1 dialogue text files written into %2.': 'Zapisano pliki tekstów dialogów (%1) do %2.',
    'the packing tool %1 is missing': 'brak narzędzia pakującego %1',
    'the packing tool %1 could not be started': 'nie udało się uruchomić narzędzia pakującego %1',
    'Packing started for each.': 'Pakowanie uruchomione dla każdego.',
    'Nothing was packed: %1.': 'Nic nie spakowano: %1.',
    'Packing started for %1 only: %2.': 'Pakowanie uruchomione tylko dla %1: %2.',
    'Choose a mission of a system (not the front entry of the system list) to test it.':
    'Aby testować, wybierz misję systemu (nie pierwszą pozycję listy systemów).',
    'Waiting for the packing tool...': 'Czekam na narzędzie pakujące...',
    'Test run dropped: another project was opened.': 'Test porzucony: otwarto inny projekt.',
    'The mission was not generated: %1': 'Misja nie została wygenerowana: %1',
    'Generate mission': 'Generowanie misji',
    'A template name cannot hold "[", "]", "=" or a line break.':
    'Nazwa szablonu nie może zawierać "[", "]", "=" ani końca wiersza.',
    'Load route template': 'Wczytanie szablonu trasy',
    'Apply ship template': 'Zastosowanie szablonu statku',
    'The mission generator builds first-family missions only (Starlance 1 and its expansions); a second-family project cannot use it.':
    'Generator misji tworzy tylko misje pierwszej rodziny gier (Starlance 1 i jego dodatki); projekt drugiej rodziny nie może z niego korzystać.',
    'Not enough memory for that; the project is as it was before.':
    'Za mało pamięci na tę operację; projekt pozostał bez zmian.',
    'Recovery copy not written: %1': 'Nie zapisano kopii awaryjnej: %1',
    '&File': '&Plik',
    'New...': 'Nowy...',
    'Open...': 'Otwórz...',
    'Save': 'Zapisz',
    'Save as...': 'Zapisz jako...',
    'Quit': 'Zakończ',
    '&Edit': '&Edycja',
    'Undo': 'Cofnij',
    'Redo': 'Ponów',
    'Undo %1': 'Cofnij %1',
    'Redo %1': 'Ponów %1',
    '&View': '&Widok',
    'Problems': 'Problemy',
    'Problems (%1)': 'Problemy (%1)',
    'Nav map': 'Mapa punktów',
    '(not saved yet)': '(jeszcze niezapisany)',
    'Saved %1': 'Zapisano %1',
    'the new project': 'nowy projekt',
    'Save changes to %1?': 'Zapisać zmiany w %1?',
    'Toolbar': 'Pasek narzędzi',
    'New project': 'Nowy projekt',
    'Open project': 'Otwórz projekt',
    'Export and test': 'Eksportuj i testuj',
    'Save captions for translation': 'Zapisz napisy do tłumaczenia',
    'Settings': 'Ustawienia',
    'Settings of the game executable': 'Ustawienia pliku wykonywalnego gry',
    'About': 'O programie',
    'SL Mission Editor %1\n\nA mission, campaign and briefing editor for Starlance.\nWritten by the Starlance editor team.':
    'SL Mission Editor %1\n\nEdytor misji, kampanii i odpraw do gry Starlance.\nNapisany przez zespół edytora Starlance.',
    '%1\n\nThis project is for %2; open it with that game?':
    '%1\n\nTen projekt jest dla gry %2; otworzyć go z tą grą?',
    'Opened %1': 'Otwarto %1',
    'The game profile asks for more than the editor can hold; these limits were reduced:\n%1':
    'Profil gry wymaga więcej, niż edytor może pomieścić; te limity zostały zmniejszone:\n%1',
    'Mission reset': 'Reset misji',
    'No game of the game table can open %1.': 'Żadna gra z tabeli gier nie może otworzyć %1.',
    'a project that was never saved': 'projekt, który nie był zapisany',
    'Captions written to %1': 'Napisy zapisane do %1',
    ' [read-only]': ' [tylko do odczytu]',
    'The project file was changed by another program. Your unsaved edits are kept; saving will ask before it overwrites the file.':
    'Plik projektu został zmieniony przez inny program. Niezapisane zmiany zostają; przed nadpisaniem pliku zapis zapyta.',
    'Reload from disk': 'Wczytaj ponownie z dysku',
    'Read-only: another editor has %1 open. Nothing was changed; Save as keeps your work in another file.':
    'Tylko do odczytu: inny edytor ma otwarty %1. Nic nie zmieniono; „Zapisz jako” zachowa pracę w innym pliku.',
    '%1 could not be locked against a second editor.':
    'Nie udało się zablokować %1 przed drugim edytorem.',
    'Project in use': 'Projekt w użyciu',
    '%1 is open in another editor': '%1 jest otwarty w innym edytorze',
    '%1 is held by the editor of process %2 on %3. Open it read-only (no edits, no saves; Save as works), or cancel.':
    '%1 jest zajęty przez edytor procesu %2 na %3. Otwórz go tylko do odczytu (bez zmian i zapisu; „Zapisz jako” działa) albo anuluj.',
    'an unknown host': 'nieznanym komputerze',
    'Open read-only': 'Otwórz tylko do odczytu',
    'Not saved: another editor has %1 open. Use Save as to keep your work in another file.':
    'Nie zapisano: inny edytor ma otwarty %1. Użyj „Zapisz jako”, aby zachować pracę w innym pliku.',
    '%1 is open in another editor (process %2 on %3); it was not overwritten.':
    '%1 jest otwarty w innym edytorze (proces %2 na %3); nie został nadpisany.',
    'File changed': 'Plik zmieniony',
    '%1 was changed by another program': '%1 został zmieniony przez inny program',
    "%1 changed on disk since it was opened or saved here. Overwrite it with this editor's project, save this project under another name, or cancel.":
    '%1 zmienił się na dysku od otwarcia lub zapisu w tym edytorze. Nadpisz go projektem z tego edytora, zapisz projekt pod inną nazwą albo anuluj.',
    'Overwrite': 'Nadpisz',
    '%1 was changed by another program. Load it again? (Undo brings back what the editor shows now.)':
    '%1 został zmieniony przez inny program. Wczytać go ponownie? (Cofnij przywróci to, co edytor pokazuje teraz.)',
    'Reloaded %1': 'Wczytano ponownie %1',
    'Not moved: %1': 'Nie przeniesiono: %1',
    '%1: its recovery copy %2 is missing.': '%1: brak kopii awaryjnej %2.',
    '%1: game %2 is not in the game table; the copy was moved to %3.':
    '%1: gry %2 nie ma w tabeli gier; kopię przeniesiono do %3.',
    'These recovery copies cannot be opened:': 'Tych kopii awaryjnych nie można otworzyć:',
    'The editor stopped before these projects were saved. Open a recovered copy, or discard the copies you do not need; the others are offered again at the next start.':
    'Edytor zakończył pracę, zanim te projekty zostały zapisane. Otwórz odzyskaną kopię albo odrzuć niepotrzebne; pozostałe zostaną zaproponowane przy następnym uruchomieniu.',
    'The recovery copy was moved to %1': 'Kopię awaryjną przeniesiono do %1',
    'Open': 'Otwórz',
    'Discard': 'Odrzuć',
    'Export everything and start the selected mission in the game (F9)':
    'Eksportuj wszystko i uruchom wybraną misję w grze (F9)',
    'View:': 'Widok:',
    'X–Y (front)': 'X–Y (przód)',
    'X–Z (top)': 'X–Z (góra)',
    'Y–Z (side)': 'Y–Z (bok)',
    'Fit': 'Dopasuj',
    'Show the whole mission': 'Pokaż całą misję',
    'Drag to move (Shift: no snap), wheel to zoom':
    'Przeciągnij, aby przesunąć (Shift: bez przyciągania), kółko przybliża',
    '%L1 units': '%L1 jedn.',
    '%1 (nav point %2)\nCentre %3, %4, %5 · radius %6 · wave %7':
    '%1 (punkt nawigacyjny %2)\nŚrodek %3, %4, %5 · promień %6 · fala %7',
    'Move nav point': 'Przesunięcie punktu',
    'Flight plan': 'Plan lotu',
    'Insert a standard map description': 'Wstaw standardowy opis mapy',
    'Paste nav point': 'Wklejenie punktu',
    'Delete nav point': 'Usunięcie punktu',
    'Move nav point up': 'Przesunięcie punktu w górę',
    'Move nav point down': 'Przesunięcie punktu w dół',
    'Delete trigger': 'Usunięcie wyzwalacza',
    'Placement': 'Położenie',
    'Other values': 'Inne wartości',
    'Paste ship slot': 'Wklejenie slotu statku',
    'Delete ship slot': 'Usunięcie slotu statku',
    'Project file (*.ini)': 'Plik projektu (*.ini)',
    # Find dock and comparison window.
    'Compare with %1': 'Porównanie z: %1',
    'Old value': 'Stara wartość',
    'New value': 'Nowa wartość',
    'Nothing to compare.': 'Nie ma czego porównać.',
    'The open project and %1 are the same.': 'Otwarty projekt i %1: bez różnic.',
    '%1 difference(s) from %2 to the open project. Double-click one to go to its field.':
    'Różnice od %2 do otwartego projektu: %1. Kliknij jedną dwukrotnie, aby przejść do jej pola.',
    'Find:': 'Znajdź:',
    'Regular expression': 'Wyrażenie regularne',
    'Match case': 'Uwzględniaj wielkość liter',
    'Whole words': 'Całe słowa',
    'Replace with:': 'Zamień na:',
    'Replace': 'Zamień',
    'Replace the selected match': 'Zamień zaznaczone trafienie',
    'Replace all': 'Zamień wszystko',
    'Replace every match, as one undo step': 'Zamień wszystkie trafienia jednym krokiem cofania',
    'Double-click a match to go to its field': 'Kliknij trafienie dwukrotnie, aby przejść do jego pola',
    'The search cannot be used: %1': 'Nie można użyć wyszukiwania: %1',
    'Type what to find.': 'Wpisz, czego szukać.',
    'Nothing found.': 'Nic nie znaleziono.',
    '%1 match(es). Double-click one to go to its field.':
    'Trafienia: %1. Kliknij jedno dwukrotnie, aby przejść do jego pola.',
    'Nothing was replaced: these fields cannot take the new text:\n%1':
    'Nic nie zamieniono: te pola nie przyjmą nowego tekstu:\n%1',
    'Select the match to replace.': 'Zaznacz trafienie do zamiany.',
    'Find': 'Znajdź',
    'Find...': 'Znajdź...',
    'Replace...': 'Zamień...',
    'Compare with saved file': 'Porównaj z zapisanym plikiem',
    'Compare with...': 'Porównaj z...',
    'The project has not been saved to a file yet.': 'Projekt nie został jeszcze zapisany do pliku.',
    'the saved file': 'zapisany plik',
    'Compare with': 'Porównaj z',
    'Projects (*.ini)': 'Projekty (*.ini)',
    # Import windows, the mission reset, the generator.
    'Copy from &system': 'Kopiuj z &systemu',
    'Copy from &mission': 'Kopiuj z &misji',
    '&Conversation to copy': '&Rozmowa do skopiowania',
    'Copy the briefing of &mission': 'Kopiuj odprawę &misji',
    'Import conversation…': 'Importuj rozmowę…',
    'Import briefing…': 'Importuj odprawę…',
    'Copy a conversation of another mission into the selected one':
    'Kopiuje rozmowę innej misji do wybranej rozmowy',
    'Copy the whole briefing of another mission into this mission':
    'Kopiuje całą odprawę innej misji do tej misji',
    'Mission to reset: %1, %2': 'Misja do zresetowania: %1, %2',
    'Enemy ships, wave %1': 'Wrogie statki, fala %1',
    '(random)': '(losowy)',
    # Views, third round: comparison values and sentences, field names, the
    # command wizard's Add, template names, help tips, the campaign map's zoom.
    'Compare with the saved file': 'Porównanie z zapisanym plikiem',
    'The open project and the saved file are the same.': 'Otwarty projekt i zapisany plik: bez różnic.',
    '%1 difference(s) from the saved file to the open project. Double-click one to go to its field.':
    'Różnice od zapisanego pliku do otwartego projektu: %1. Kliknij jedną dwukrotnie, aby przejść do jej pola.',
    'Stored value: %1': 'Zapisana wartość: %1',
    'Nav point unknown 1': 'Nieznane 1 punktu',
    'Nav point unknown 2': 'Nieznane 2 punktu',
    'Nav point unknowns': 'Nieznane punktu',
    'Nav point ship class': 'Klasa statku w punkcie',
    'Nav point ship type number': 'Numer typu statku w punkcie',
    'Map unknown 1': 'Nieznane 1 mapy',
    'Map position': 'Położenie na mapie',
    'Map unknowns': 'Nieznane mapy',
    'Map enabled': 'Włączone na mapie',
    'Conversation active': 'Rozmowa aktywna',
    'Choose a command and a "Jump to text" entry first: every entry names the text it jumps to.':
    'Najpierw wybierz polecenie i pozycję "Jump to text": każdy wpis wskazuje tekst, do którego skacze.',
    'Route name:': 'Nazwa trasy:',
    'Template name:': 'Nazwa szablonu:',
    'Help': 'Pomoc',
    'Campaign map: click a system to select it. Ctrl+wheel, + and - zoom; 0 fits the map to the window.':
    'Mapa kampanii: kliknij system, aby go wybrać. Ctrl+kółko, + i - powiększają i pomniejszają; 0 dopasowuje mapę do okna.',
    'Zoom in': 'Powiększ',
    'Zoom out': 'Pomniejsz',
    'Fit to window': 'Dopasuj do okna',
    'Save changes to the new project?': 'Zapisać zmiany w nowym projekcie?',
    # Renaming systems, adding nav points, messages after the text export.
    'Rename system...': 'Zmień nazwę systemu...',
    'Rename system': 'Zmiana nazwy systemu',
    'New name of system %1:': 'Nowa nazwa systemu %1:',
    'The system was not renamed: %1.': 'Nie zmieniono nazwy systemu: %1.',
    'System %1 is now "%2".': 'System %1 nazywa się teraz "%2".',
    '(read-only)': '(tylko do odczytu)',
    # Routes through the campaign: the map's marks and the routes panel.
    'Routes': 'Trasy',
    'No route from system 1 reaches it.': 'Żadna trasa z systemu 1 do niego nie prowadzi.',
    'No route from system 1 reaches it (led to from %1).':
    'Żadna trasa z systemu 1 do niego nie prowadzi (prowadzą do niego: %1).',
    '\u27F3 A route that comes here never ends: %1.': '\u27F3 Trasa, która tu trafi, nigdy się nie kończy: %1.',
    '! Its success score %1 is above the %2 its missions can award: it is never won.':
    '! Jego próg sukcesu %1 przekracza %2, które mogą przyznać jego misje: nigdy nie zostanie wygrany.',
    'Its success ship is never given: that branch ends the game.':
    'Jego statek za sukces nigdy nie zostanie przyznany: ta gałąź kończy grę.',
    'Its failure ship is never given: that branch ends the game.':
    'Jego statek za porażkę nigdy nie zostanie przyznany: ta gałąź kończy grę.',
    'won': 'wygrana',
    'lost': 'przegrana',
    'end': 'koniec',
    'No route from system 1 reaches an ending.': 'Żadna trasa z systemu 1 nie prowadzi do zakończenia.',
    'more than %1 routes': 'ponad %1 tras',
    '%1 from system 1 to an ending. Systems on the shortest: %2, on the longest: %3.':
    '%1 z systemu 1 do zakończenia. Systemów na najkrótszej: %2, na najdłuższej: %3.',
    'Choose a route to see it on the map.': 'Wybierz trasę, aby zobaczyć ją na mapie.',
    '%1 cannot be saved as typed: %2.': '%1 – tego tekstu nie da się zapisać: %2.',
    '%1 is held by the editor of process %2 on %3.': '%1 jest zajęty przez edytor procesu %2 na %3.',
    '%1 is held by another editor: its lock %2 cannot be read, so its owner cannot be told.':
    '%1 jest zajęty przez inny edytor: nie można odczytać jego blokady %2, więc nie wiadomo, do kogo należy.',
    'Open it read-only (no edits, no saves; Save as works), or cancel.':
    'Otwórz go tylko do odczytu (bez zmian i zapisu; „Zapisz jako” działa) albo anuluj.',
    '%1 is held by another editor whose lock cannot be read; it was not overwritten.':
    '%1 jest zajęty przez inny edytor, którego blokady nie można odczytać; nie nadpisano go.',
    'There is no game %1 in the game table; --game takes %2.':
    'W tabeli gier nie ma gry %1; --game przyjmuje %2.',
    'The editor cannot start without a program directory it can write to.\n\n%1.':
    'Edytor nie może się uruchomić bez katalogu programu, w którym może zapisywać.\n\n%1.',
    # Find dock: a search within its budget.
    'Searching...': 'Szukanie...',
    'The search stopped after %1 s: %2 match(es) until then. Make the search more specific.':
    'Wyszukiwanie przerwano po %1 s; do tej pory trafień: %2. Zawęź wyszukiwanie.',
    'The search stopped after %1 matches. Make the search more specific.':
    'Wyszukiwanie przerwano po %1 trafieniach. Zawęź wyszukiwanie.',
    'Nothing was replaced: the search stopped after %1 s. Make the search more specific.':
    'Niczego nie zastąpiono: wyszukiwanie przerwano po %1 s. Zawęź wyszukiwanie.',
    # Campaign routes: problems of the whole branch graph.
    'no route from system 1 reaches this system':
    'żadna trasa z systemu 1 nie dociera do tego systemu',
    'no route from system 1 reaches this system; it is branched to from %1':
    'żadna trasa z systemu 1 nie dociera do tego systemu; prowadzą do niego gałęzie z: %1',
    'a route that enters %1 never ends: no ending and no branch to -1 can be reached':
    'trasa, która wejdzie w %1, nigdy się nie kończy: nie da się dojść do zakończenia ani do gałęzi -1',
    'no route from system 1 reaches a winning ending (cutscene 64)':
    'żadna trasa z systemu 1 nie dociera do zwycięskiego zakończenia (przerywnik 64)',
    'no system has the winning cutscene 64: no route ends in a win':
    'żaden system nie ma zwycięskiego przerywnika 64: żadna trasa nie kończy się zwycięstwem',
    'success score %1 is more than the active missions can award (%2): the system can never be won':
    'wynik sukcesu %1 przekracza to, co mogą dać aktywne misje (%2): systemu nigdy nie da się wygrać',
    'medal score %1 is more than the mission can award (%2)':
    'wynik medalu %1 przekracza to, co może dać misja (%2)',
    'ship %1 is never given: the branch ends the game':
    'statek %1 nigdy nie zostanie przydzielony: ta gałąź kończy grę',
}

# Texts of one context only: the same English word is a given caption elsewhere.
PL_IN = {
    "FieldNames": {
        'Nav point name': 'Nazwa punktu',
        'Wave': 'Fala',
        'Nav point position': 'Położenie punktu',
        'Radius': 'Promień',
        'Nav point ship type': 'Typ statku w punkcie',
        'Nav point ship': 'Statek w punkcie',
        'Trigger': 'Wyzwalacz',
        'Trigger nav point': 'Punkt wyzwalacza',
        'Flight plan text': 'Tekst planu lotu',
        'Objective': 'Zadanie',
        'Objective target': 'Cel zadania',
        'Initial nav point': 'Punkt startowy',
        'Carrier': 'Lotniskowiec',
        'Mission unknown': 'Nieznana wartość misji',
        'Player ship': 'Statek gracza',
        'Convoy ship': 'Statek konwoju',
        'Take-off ship': 'Statek startowy',
        'Landing ship': 'Statek lądowania',
        'Wing name': 'Nazwa skrzydła',
        'Ship type': 'Typ statku',
        'Order': 'Rozkaz',
        'Side': 'Strona',
        'Pilot': 'Pilot',
        'Speed': 'Prędkość',
        'Status': 'Stan',
        'Wing leader': 'Przywódca skrzydła',
        'Flight leader': 'Dowódca eskadry',
        'Ship position': 'Położenie statku',
        'Ship orientation': 'Orientacja statku',
        'Ship nav point': 'Punkt nawigacyjny statku',
        'Formation': 'Szyk',
        'Formation slot': 'Miejsce w szyku',
        'Unknown 1': 'Nieznane 1',
        'Unknown 3': 'Nieznane 3',
        'Unknown 4': 'Nieznane 4',
        'Unknown 5': 'Nieznane 5',
        'Ship target': 'Cel statku',
        'Ship name': 'Nazwa statku',
        'Alternate ship': 'Statek zastępczy',
        'Ship type number': 'Numer typu statku',
        'Character': 'Postać',
        'System name': 'Nazwa systemu',
        'Wingman': 'Skrzydłowy',
        'Cutscene': 'Przerywnik',
        'Missions active': 'Aktywne misje',
        'Success score': 'Punkty za sukces',
        'Success system': 'System po sukcesie',
        'Success ship': 'Statek po sukcesie',
        'Failure system': 'System po porażce',
        'Failure ship': 'Statek po porażce',
        'Left seat': 'Lewe miejsce',
        'Right seat': 'Prawe miejsce',
        'Background image': 'Obraz tła',
        'Background rotation': 'Obrót tła',
        'Medal': 'Medal',
        'Medal score': 'Punkty za medal',
        'Flight path score': 'Punkty za trasę',
        'Background': 'Tło',
        'Foreground': 'Pierwszy plan',
        'Text colour': 'Kolor tekstu',
        'Delay': 'Opóźnienie',
        'Commands': 'Polecenia',
        'Dialog text': 'Tekst dialogu',
        'Lip sync text': 'Tekst ruchu warg',
        'Facial expressions': 'Mimika',
        'Map label': 'Etykieta mapy',
        '%1 (nav %2)': '%1 (punkt %2)',
    },
    # The File menu's entry; the export menu's entry of the same words is a given caption.
    "slgui::MainWindow": {
        ("Test mission", "File menu"): "Testuj misję",
        # The save file dialog's title; the toolbar button of the same words is a given caption.
        ("Save project", "file dialog title"): "Zapisz projekt",
    },
    # The find dock's column; "Text" elsewhere is a given caption.
    "slgui::FindPanel": {
        'Text': 'Tekst',
    },
}

PLURAL_PL = {
    '%1 missions active but only %n have content':
    ('%1 aktywnych misji, ale tylko %n ma zawartość', '%1 aktywnych misji, ale tylko %n mają zawartość', '%1 aktywnych misji, ale tylko %n ma zawartość'),
    '%n error(s)':
    ('%n błąd', '%n błędy', '%n błędów'),
    '%n warning(s)':
    ('%n ostrzeżenie', '%n ostrzeżenia', '%n ostrzeżeń'),
    'The check finds %n error(s) in the project (the Problems panel lists them); the game may fail on them.\n\nTest anyway?':
    ('Sprawdzenie znajduje w projekcie %n błąd (wymienia go panel Problemy); gra może się na nim wyłożyć.\n\nTestować mimo to?', 'Sprawdzenie znajduje w projekcie %n błędy (wymienia je panel Problemy); gra może się na nich wyłożyć.\n\nTestować mimo to?', 'Sprawdzenie znajduje w projekcie %n błędów (wymienia je panel Problemy); gra może się na nich wyłożyć.\n\nTestować mimo to?'),
    '%n recovery note(s) could not be read; they were moved to %1 and will not be offered again.':
    ('Nie udało się odczytać %n notatki odzyskiwania; przeniesiono ją do %1 i nie będzie ponownie proponowana.', 'Nie udało się odczytać %n notatek odzyskiwania; przeniesiono je do %1 i nie będą ponownie proponowane.', 'Nie udało się odczytać %n notatek odzyskiwania; przeniesiono je do %1 i nie będą ponownie proponowane.'),
    '%n ship(s) listed':
    ('%n statek na liście', '%n statki na liście', '%n statków na liście'),
    '%n dialogue text file(s) written.':
    ('Zapisano %n plik tekstowy dialogów.', 'Zapisano %n pliki tekstowe dialogów.', 'Zapisano %n plików tekstowych dialogów.'),
    'Every nav point of this mission is in use (%n at most).':
    ('Każdy punkt nawigacyjny tej misji jest zajęty (najwyżej %n).', 'Każdy punkt nawigacyjny tej misji jest zajęty (najwyżej %n).', 'Każdy punkt nawigacyjny tej misji jest zajęty (najwyżej %n).'),
    '(%n mission(s))': ('(%n misja)', '(%n misje)', '(%n misji)'),
    '%n route(s)': ('%n trasa', '%n trasy', '%n tras'),
}


def kept_texts(path):
    """The texts of i18n/kept_texts.txt: the given captions and the texts that
    read the same in Polish, which the Polish catalogue keeps as they are."""
    kept = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line in ("[given]", "[same in Polish]"):
                continue
            kept.add(line.replace("\\\\", "\0").replace("\\n", "\n").replace("\0", "\\"))
    return kept

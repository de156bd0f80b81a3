<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="pl">
    <context>
        <name>ErrorText</name>
        <message>
            <source>"%1" is an invalid integer</source>
            <translation>"%1" nie jest poprawną liczbą całkowitą</translation>
        </message>
        <message>
            <source>List index out of bounds (%1)</source>
            <translation>Indeks listy poza zakresem (%1)</translation>
        </message>
        <message numerus="yes">
            <source>List index out of bounds (%1): field %2 "%3" is missing; the line has %n field(s), %4 expected</source>
            <translation>
                <numerusform>Indeks listy poza zakresem (%1): brak pola %2 "%3"; wiersz ma %n pole, oczekiwano %4</numerusform>
                <numerusform>Indeks listy poza zakresem (%1): brak pola %2 "%3"; wiersz ma %n pola, oczekiwano %4</numerusform>
                <numerusform>Indeks listy poza zakresem (%1): brak pola %2 "%3"; wiersz ma %n pól, oczekiwano %4</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>List index out of bounds (%1): "%2" has %n number(s), %3 expected</source>
            <translation>
                <numerusform>Indeks listy poza zakresem (%1): "%2" ma %n liczbę, oczekiwano %3</numerusform>
                <numerusform>Indeks listy poza zakresem (%1): "%2" ma %n liczby, oczekiwano %3</numerusform>
                <numerusform>Indeks listy poza zakresem (%1): "%2" ma %n liczb, oczekiwano %3</numerusform>
            </translation>
        </message>
        <message>
            <source>File not found.</source>
            <translation>Nie znaleziono pliku.</translation>
        </message>
        <message>
            <source>The file cannot be read: %1.</source>
            <translation>Nie można odczytać pliku: %1.</translation>
        </message>
        <message>
            <source>It is a directory, not a regular file.</source>
            <translation>To jest katalog, a nie zwykły plik.</translation>
        </message>
        <message>
            <source>It is a FIFO, not a regular file.</source>
            <translation>To jest kolejka FIFO, a nie zwykły plik.</translation>
        </message>
        <message>
            <source>It is a device, not a regular file.</source>
            <translation>To jest urządzenie, a nie zwykły plik.</translation>
        </message>
        <message>
            <source>It is a socket, not a regular file.</source>
            <translation>To jest gniazdo, a nie zwykły plik.</translation>
        </message>
        <message>
            <source>It is not a regular file.</source>
            <translation>To nie jest zwykły plik.</translation>
        </message>
        <message>
            <source>The file is too large (%1; files above %2 are refused, setting MaxFileSizeMB).</source>
            <translation>Plik jest za duży (%1; pliki większe niż %2 są odrzucane, ustawienie MaxFileSizeMB).</translation>
        </message>
        <message>
            <source>Not enough memory to read the file.</source>
            <translation>Za mało pamięci, aby odczytać plik.</translation>
        </message>
        <message>
            <source>Not enough memory to read the file (%1).</source>
            <translation>Za mało pamięci, aby odczytać plik (%1).</translation>
        </message>
        <message>
            <source>Not enough memory to load the project.</source>
            <translation>Za mało pamięci, aby wczytać projekt.</translation>
        </message>
        <message>
            <source>No game is chosen.</source>
            <translation>Nie wybrano gry.</translation>
        </message>
        <message>
            <source>The game has no game profile.</source>
            <translation>Gra nie ma profilu gry.</translation>
        </message>
        <message>
            <source>The game has no project template.</source>
            <translation>Gra nie ma szablonu projektu.</translation>
        </message>
        <message>
            <source>Cannot write "%1": %2</source>
            <translation>Nie można zapisać "%1": %2</translation>
        </message>
        <message>
            <source>Cannot create the directory "%1": %2</source>
            <translation>Nie można utworzyć katalogu "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>FieldNames</name>
        <message>
            <source>Nav point name</source>
            <translation>Nazwa punktu</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Fala</translation>
        </message>
        <message>
            <source>Nav point position</source>
            <translation>Położenie punktu</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Promień</translation>
        </message>
        <message>
            <source>Nav point ship type</source>
            <translation>Typ statku w punkcie</translation>
        </message>
        <message>
            <source>Nav point ship</source>
            <translation>Statek w punkcie</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>Wyzwalacz</translation>
        </message>
        <message>
            <source>Trigger nav point</source>
            <translation>Punkt wyzwalacza</translation>
        </message>
        <message>
            <source>Flight plan text</source>
            <translation>Tekst planu lotu</translation>
        </message>
        <message>
            <source>Objective</source>
            <translation>Zadanie</translation>
        </message>
        <message>
            <source>Objective target</source>
            <translation>Cel zadania</translation>
        </message>
        <message>
            <source>Initial nav point</source>
            <translation>Punkt startowy</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Lotniskowiec</translation>
        </message>
        <message>
            <source>Mission unknown</source>
            <translation>Nieznana wartość misji</translation>
        </message>
        <message>
            <source>Player ship</source>
            <translation>Statek gracza</translation>
        </message>
        <message>
            <source>Convoy ship</source>
            <translation>Statek konwoju</translation>
        </message>
        <message>
            <source>Take-off ship</source>
            <translation>Statek startowy</translation>
        </message>
        <message>
            <source>Landing ship</source>
            <translation>Statek lądowania</translation>
        </message>
        <message>
            <source>Wing name</source>
            <translation>Nazwa skrzydła</translation>
        </message>
        <message>
            <source>Ship type</source>
            <translation>Typ statku</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Rozkaz</translation>
        </message>
        <message>
            <source>Side</source>
            <translation>Strona</translation>
        </message>
        <message>
            <source>Pilot</source>
            <translation>Pilot</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Prędkość</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stan</translation>
        </message>
        <message>
            <source>Wing leader</source>
            <translation>Przywódca skrzydła</translation>
        </message>
        <message>
            <source>Flight leader</source>
            <translation>Dowódca eskadry</translation>
        </message>
        <message>
            <source>Ship position</source>
            <translation>Położenie statku</translation>
        </message>
        <message>
            <source>Ship orientation</source>
            <translation>Orientacja statku</translation>
        </message>
        <message>
            <source>Ship nav point</source>
            <translation>Punkt nawigacyjny statku</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Szyk</translation>
        </message>
        <message>
            <source>Formation slot</source>
            <translation>Miejsce w szyku</translation>
        </message>
        <message>
            <source>Unknown 1</source>
            <translation>Nieznane 1</translation>
        </message>
        <message>
            <source>Unknown 3</source>
            <translation>Nieznane 3</translation>
        </message>
        <message>
            <source>Unknown 4</source>
            <translation>Nieznane 4</translation>
        </message>
        <message>
            <source>Unknown 5</source>
            <translation>Nieznane 5</translation>
        </message>
        <message>
            <source>Ship target</source>
            <translation>Cel statku</translation>
        </message>
        <message>
            <source>Ship name</source>
            <translation>Nazwa statku</translation>
        </message>
        <message>
            <source>Alternate ship</source>
            <translation>Statek zastępczy</translation>
        </message>
        <message>
            <source>Ship type number</source>
            <translation>Numer typu statku</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Postać</translation>
        </message>
        <message>
            <source>System name</source>
            <translation>Nazwa systemu</translation>
        </message>
        <message>
            <source>Wingman</source>
            <translation>Skrzydłowy</translation>
        </message>
        <message>
            <source>Cutscene</source>
            <translation>Przerywnik</translation>
        </message>
        <message>
            <source>Missions active</source>
            <translation>Aktywne misje</translation>
        </message>
        <message>
            <source>Success score</source>
            <translation>Punkty za sukces</translation>
        </message>
        <message>
            <source>Success system</source>
            <translation>System po sukcesie</translation>
        </message>
        <message>
            <source>Success ship</source>
            <translation>Statek po sukcesie</translation>
        </message>
        <message>
            <source>Failure system</source>
            <translation>System po porażce</translation>
        </message>
        <message>
            <source>Failure ship</source>
            <translation>Statek po porażce</translation>
        </message>
        <message>
            <source>Left seat</source>
            <translation>Lewe miejsce</translation>
        </message>
        <message>
            <source>Right seat</source>
            <translation>Prawe miejsce</translation>
        </message>
        <message>
            <source>Background image</source>
            <translation>Obraz tła</translation>
        </message>
        <message>
            <source>Background rotation</source>
            <translation>Obrót tła</translation>
        </message>
        <message>
            <source>Medal</source>
            <translation>Medal</translation>
        </message>
        <message>
            <source>Medal score</source>
            <translation>Punkty za medal</translation>
        </message>
        <message>
            <source>Flight path score</source>
            <translation>Punkty za trasę</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Tło</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>Pierwszy plan</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Kolor tekstu</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Opóźnienie</translation>
        </message>
        <message>
            <source>Commands</source>
            <translation>Polecenia</translation>
        </message>
        <message>
            <source>Dialog text</source>
            <translation>Tekst dialogu</translation>
        </message>
        <message>
            <source>Lip sync text</source>
            <translation>Tekst ruchu warg</translation>
        </message>
        <message>
            <source>Facial expressions</source>
            <translation>Mimika</translation>
        </message>
        <message>
            <source>Map label</source>
            <translation>Etykieta mapy</translation>
        </message>
        <message>
            <source>%1 (nav %2)</source>
            <translation>%1 (punkt %2)</translation>
        </message>
        <message>
            <source>Nav point unknown 1</source>
            <translation>Nieznane 1 punktu</translation>
        </message>
        <message>
            <source>Nav point unknown 2</source>
            <translation>Nieznane 2 punktu</translation>
        </message>
        <message>
            <source>Nav point unknowns</source>
            <translation>Nieznane punktu</translation>
        </message>
        <message>
            <source>Nav point ship class</source>
            <translation>Klasa statku w punkcie</translation>
        </message>
        <message>
            <source>Nav point ship type number</source>
            <translation>Numer typu statku w punkcie</translation>
        </message>
        <message>
            <source>Map unknown 1</source>
            <translation>Nieznane 1 mapy</translation>
        </message>
        <message>
            <source>Map position</source>
            <translation>Położenie na mapie</translation>
        </message>
        <message>
            <source>Map unknowns</source>
            <translation>Nieznane mapy</translation>
        </message>
        <message>
            <source>Map enabled</source>
            <translation>Włączone na mapie</translation>
        </message>
        <message>
            <source>Conversation active</source>
            <translation>Rozmowa aktywna</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>-1 - Nic; Dla SL,VR1,VR2 : 0 - MIDGAME.V00; 1 - MIDGAME.V01; 2 - MIDGAME.V02; Jeżeli posiadamy VR1 to : 3 - MIDGAME.V03; 4 - MIDGAME.V04; 5  - MIDGAME.V05; Jeżeli posiadamy VR2 to : 6  - MIDGAME.V06; 7  - MIDGAME.V07; 8  - MIDGAME.V08; Tylko dla SL : 64 - zakończenie gry sukcesem; 65 - zakończenie gry porażką; Dla VR2 można tworzyć nowe pliki MIDGAME. Ich numeracja jest od 0 do 99. np MIDGAME.V10, MIDGAME.V56 itd.</source>
            <translation>-1 - Nic; Dla SL,VR1,VR2 : 0 - MIDGAME.V00; 1 - MIDGAME.V01; 2 - MIDGAME.V02; Jeżeli posiadamy VR1 to : 3 - MIDGAME.V03; 4 - MIDGAME.V04; 5  - MIDGAME.V05; Jeżeli posiadamy VR2 to : 6  - MIDGAME.V06; 7  - MIDGAME.V07; 8  - MIDGAME.V08; Tylko dla SL : 64 - zakończenie gry sukcesem; 65 - zakończenie gry porażką; Dla VR2 można tworzyć nowe pliki MIDGAME. Ich numeracja jest od 0 do 99. np MIDGAME.V10, MIDGAME.V56 itd.</translation>
        </message>
        <message>
            <source>W którym punkcie nawigacyjnym zostanie zainicjowany statek gracza oraz skrzydłowi. Zawsze jest to punkt nawigacyjny 0 i tak pozostawić.</source>
            <translation>W którym punkcie nawigacyjnym zostanie zainicjowany statek gracza oraz skrzydłowi. Zawsze jest to punkt nawigacyjny 0 i tak pozostawić.</translation>
        </message>
        <message>
            <source>Ilość aktywnych misji w danym systemie.</source>
            <translation>Ilość aktywnych misji w danym systemie.</translation>
        </message>
        <message>
            <source>Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.</source>
            <translation>Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.</translation>
        </message>
        <message>
            <source>Źle wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.</source>
            <translation>Źle wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.</translation>
        </message>
        <message>
            <source>Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.</source>
            <translation>Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.</translation>
        </message>
        <message>
            <source>Żle wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.</source>
            <translation>Żle wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.</translation>
        </message>
        <message>
            <source>Statek gracza.</source>
            <translation>Statek gracza.</translation>
        </message>
        <message>
            <source>W polach typów statków podaj dokładnie te typy, które mają statki ustawione w polach Ship 1-10 tego punktu nawigacyjnego; nigdy typu statku gracza ani jego skrzydłowego. Statek innego typu pojawi się wtedy tylko na radarze. Statek eskortowany ustaw w polu Ship w punkcie startowym, a w dalszych punktach wpisz tylko jego typ, na przykład transportowiec Mule w punkcie 0 jako statek, a w punkcie 2 jako typ.</source>
            <translation>W polach typów statków podaj dokładnie te typy, które mają statki ustawione w polach Ship 1-10 tego punktu nawigacyjnego; nigdy typu statku gracza ani jego skrzydłowego. Statek innego typu pojawi się wtedy tylko na radarze. Statek eskortowany ustaw w polu Ship w punkcie startowym, a w dalszych punktach wpisz tylko jego typ, na przykład transportowiec Mule w punkcie 0 jako statek, a w punkcie 2 jako typ.</translation>
        </message>
        <message>
            <source>Dostępne statki w wybranym punkcie nawigacyjnym. Do slotów „Ship1-10” nie dodajemy statku gracza oraz jego skrzydłowego.</source>
            <translation>Dostępne statki w wybranym punkcie nawigacyjnym. Do slotów „Ship1-10” nie dodajemy statku gracza oraz jego skrzydłowego.</translation>
        </message>
        <message>
            <source>Rozkazy gracza: Patrol - przelot przez punkty nawigacyjne, cel to numer punktu; Escort - ochrona statku, cel to slot eskortowanego statku, a statki konwoju wpisz w polach Convoy ship; Attack - zniszczenie celu, cel to slot atakowanego statku; Rendezvous - spotkanie, cel to slot statku, z którym gracz się spotyka; Defend - obrona, cel to slot bronionego statku, na przykład lotniskowca Bastion.</source>
            <translation>Rozkazy gracza: Patrol - przelot przez punkty nawigacyjne, cel to numer punktu; Escort - ochrona statku, cel to slot eskortowanego statku, a statki konwoju wpisz w polach Convoy ship; Attack - zniszczenie celu, cel to slot atakowanego statku; Rendezvous - spotkanie, cel to slot statku, z którym gracz się spotyka; Defend - obrona, cel to slot bronionego statku, na przykład lotniskowca Bastion.</translation>
        </message>
        <message>
            <source>Brak nazwy</source>
            <translation>Brak nazwy</translation>
        </message>
        <message>
            <source>Jest to tak zwana „fala”. Jeśli w danym punkcie nawigacyjnym zostały ustawione jakieś wrogie statki (slot ship1 – ship10) to tu podajemy wartość 1. Oznacza to pierwszą falę. Jeśli pozostawimy 0, to wrogie statki nie pojawią się w punkcie nawigacyjnym. Takich fal można ustawić więcej 1,2,3 .itd. Więcej na ten temat w samouczku.</source>
            <translation>Jest to tak zwana „fala”. Jeśli w danym punkcie nawigacyjnym zostały ustawione jakieś wrogie statki (slot ship1 – ship10) to tu podajemy wartość 1. Oznacza to pierwszą falę. Jeśli pozostawimy 0, to wrogie statki nie pojawią się w punkcie nawigacyjnym. Takich fal można ustawić więcej 1,2,3 .itd. Więcej na ten temat w samouczku.</translation>
        </message>
        <message>
            <source>Położenie punktu nawigacyjnego (X,Y,Z) oraz jego zasięg – promień (Radius).</source>
            <translation>Położenie punktu nawigacyjnego (X,Y,Z) oraz jego zasięg – promień (Radius).</translation>
        </message>
        <message>
            <source>Wybierz strefę misji.  Kiedy wybierzemy 0, to w polu „Cel” ustawiamy cel następnego punktu nawigacyjnego do którego ma lecieć statek gracza. Wybierając 1, oznacza wybór głównego statku dowodzenia. Jest to powrót do bazy. W polu „Cel” z listy ustawiamy nasz główny statek dowodzenia.  Wybierając 2 lub 3 oznacza wybór statku przyjaznego. W polu „Cel” z listy wybieramy statek nam przyjazny (np. jakiś transportowiec do obrony lub eskorty).  Wybierając pozycję ostatnią 4 będzie to wybór  statku wroga. W polu „Cel” z listy wybieramy wrogi statek.</source>
            <translation>Wybierz strefę misji.  Kiedy wybierzemy 0, to w polu „Cel” ustawiamy cel następnego punktu nawigacyjnego do którego ma lecieć statek gracza. Wybierając 1, oznacza wybór głównego statku dowodzenia. Jest to powrót do bazy. W polu „Cel” z listy ustawiamy nasz główny statek dowodzenia.  Wybierając 2 lub 3 oznacza wybór statku przyjaznego. W polu „Cel” z listy wybieramy statek nam przyjazny (np. jakiś transportowiec do obrony lub eskorty).  Wybierając pozycję ostatnią 4 będzie to wybór  statku wroga. W polu „Cel” z listy wybieramy wrogi statek.</translation>
        </message>
        <message>
            <source>Druga planeta lub inny obiekt w tle: dla gry podstawowej z pierwszym dodatkiem wartości od -1 do 24, dla drugiego dodatku od -1 do 31. Większe wartości powodują błąd gry. Aby dodać kolejne, trzeba zmienić plik obrazów planet gry narzędziem pakującym.</source>
            <translation>Druga planeta lub inny obiekt w tle: dla gry podstawowej z pierwszym dodatkiem wartości od -1 do 24, dla drugiego dodatku od -1 do 31. Większe wartości powodują błąd gry. Aby dodać kolejne, trzeba zmienić plik obrazów planet gry narzędziem pakującym.</translation>
        </message>
        <message>
            <source>Wybierz który statek jest przywódcą skrzydłowym.</source>
            <translation>Wybierz który statek jest przywódcą skrzydłowym.</translation>
        </message>
        <message>
            <source>Wybierz który statek jest dowódcą eskadry. Możesz podać inny statek np. transporter, krążownik itp. w innym przypadku ustaw taką samą wartość jak w polu „Przywódca skrzydłowy”.</source>
            <translation>Wybierz który statek jest dowódcą eskadry. Możesz podać inny statek np. transporter, krążownik itp. w innym przypadku ustaw taką samą wartość jak w polu „Przywódca skrzydłowy”.</translation>
        </message>
        <message>
            <source>Ustaw prędkość. </source>
            <translation>Ustaw prędkość. </translation>
        </message>
        <message>
            <source>Ustawa z przodu nazwy kropkę (.) aby ukryć punkt nawigacyjny na ekranie radaru. Jeżeli na przykład pomiędzy punktem A i B ustawimy ukryty taki punkt, to lecąc z punktu A do B pomiędzy nim możemy napotkać wrogie myśliwce. Takie punkty też mogą być włączane lub wyłączane przez wyzwalacze.</source>
            <translation>Ustawa z przodu nazwy kropkę (.) aby ukryć punkt nawigacyjny na ekranie radaru. Jeżeli na przykład pomiędzy punktem A i B ustawimy ukryty taki punkt, to lecąc z punktu A do B pomiędzy nim możemy napotkać wrogie myśliwce. Takie punkty też mogą być włączane lub wyłączane przez wyzwalacze.</translation>
        </message>
        <message>
            <source>Ustawa z przodu nazwy znak zapytania (?), aby utworzyć z punktu do którego będzie trzeba lecieć punkt nieznany. Taki punkt będzie miał na początku misji automatycznie zmienioną nazwę na UNKNOWN. Po odwiedzeniu tego punktu nawigacyjnego jego nazwa z UNKNOWN zostanie zmieniona.</source>
            <translation>Ustawa z przodu nazwy znak zapytania (?), aby utworzyć z punktu do którego będzie trzeba lecieć punkt nieznany. Taki punkt będzie miał na początku misji automatycznie zmienioną nazwę na UNKNOWN. Po odwiedzeniu tego punktu nawigacyjnego jego nazwa z UNKNOWN zostanie zmieniona.</translation>
        </message>
        <message>
            <source>Misja %i</source>
            <translation>Misja %i</translation>
        </message>
        <message>
            <source>Misja %i Ustawienia</source>
            <translation>Misja %i Ustawienia</translation>
        </message>
        <message>
            <source>Misja %i Statki</source>
            <translation>Misja %i Statki</translation>
        </message>
        <message>
            <source>Nieznana wartość Systemu = %i</source>
            <translation>Nieznana wartość Systemu = %i</translation>
        </message>
        <message>
            <source>Nieznana wartość misji = %i</source>
            <translation>Nieznana wartość misji = %i</translation>
        </message>
        <message>
            <source>Nieznana wartość weypointu = %i</source>
            <translation>Nieznana wartość weypointu = %i</translation>
        </message>
        <message>
            <source>Funeral Conversation</source>
            <translation>Funeral Conversation</translation>
        </message>
        <message>
            <source>Office Conversation</source>
            <translation>Office Conversation</translation>
        </message>
        <message>
            <source>Ceremony Conversation</source>
            <translation>Ceremony Conversation</translation>
        </message>
        <message>
            <source>Unused Conversation</source>
            <translation>Unused Conversation</translation>
        </message>
        <message>
            <source>Niemożna testować misji w trybie "Veiled Raid 1". Uruchom grę w inny sposob.</source>
            <translation>Niemożna testować misji w trybie "Veiled Raid 1". Uruchom grę w inny sposob.</translation>
        </message>
        <message>
            <source>Niemożna usunąć</source>
            <translation>Niemożna usunąć</translation>
        </message>
        <message>
            <source>Tylko Starlance 1!</source>
            <translation>Tylko Starlance 1!</translation>
        </message>
        <message>
            <source>Zostaną zaimportowane tylko teksty z pliku tekstowego. UWAGA! Jeśli plik zawiera więcej linijek tekstowych niż element docelowy, to one zostaną dodane lub ucięte. Czy zaimportować plik?</source>
            <translation>Zostaną zaimportowane tylko teksty z pliku tekstowego. UWAGA! Jeśli plik zawiera więcej linijek tekstowych niż element docelowy, to one zostaną dodane lub ucięte. Czy zaimportować plik?</translation>
        </message>
        <message>
            <source>Brak pliku: %s</source>
            <translation>Brak pliku: %s</translation>
        </message>
        <message>
            <source>Sprawź katalog:</source>
            <translation>Sprawź katalog:</translation>
        </message>
        <message>
            <source>$T - godzina, $D - dzien,  $C - nick gracza, $L - ilość zestrzeleń przez drugiego skrzydłowego, $K - ilość zestrzeleń przez gracza, $R - stopień gracza, $N - imię gracza, $NEW_LINE - pisanie tekstu od nowej linii</source>
            <translation>$T - godzina, $D - dzien,  $C - nick gracza, $L - ilość zestrzeleń przez drugiego skrzydłowego, $K - ilość zestrzeleń przez gracza, $R - stopień gracza, $N - imię gracza, $NEW_LINE - pisanie tekstu od nowej linii</translation>
        </message>
        <message>
            <source>Pozycja 0 w misji typu obrona (defend) oznacza obronę statku dowodzenia. Inna wartość (też w misji typu defend) utworzy punkty nawigacyjne i losuje statek do obrony. W innych misjach jest to ilość punktów nawigacyjnych.</source>
            <translation>Pozycja 0 w misji typu obrona (defend) oznacza obronę statku dowodzenia. Inna wartość (też w misji typu defend) utworzy punkty nawigacyjne i losuje statek do obrony. W innych misjach jest to ilość punktów nawigacyjnych.</translation>
        </message>
        <message>
            <source>Ilość wrogich atakow na obiekt. Stosowane w misjach "attack" i "defend".</source>
            <translation>Ilość wrogich atakow na obiekt. Stosowane w misjach "attack" i "defend".</translation>
        </message>
        <message>
            <source>Czy skasować wybrane element?</source>
            <translation>Czy skasować wybrane element?</translation>
        </message>
        <message>
            <source>Taka nazwa już istnieje. Czy nadpisać?</source>
            <translation>Taka nazwa już istnieje. Czy nadpisać?</translation>
        </message>
        <message>
            <source>Brak nazwy.</source>
            <translation>Brak nazwy.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
    </context>
    <context>
        <name>ResultGroups</name>
        <message>
            <source>nav point %1</source>
            <translation>punkt nawigacyjny %1</translation>
        </message>
        <message>
            <source>nav point %1 (%2)</source>
            <translation>punkt nawigacyjny %1 (%2)</translation>
        </message>
        <message>
            <source>flight plan %1</source>
            <translation>plan lotu %1</translation>
        </message>
        <message>
            <source>Slot %1</source>
            <translation>Slot %1</translation>
        </message>
        <message>
            <source>map entry %1</source>
            <translation>pozycja mapy %1</translation>
        </message>
        <message>
            <source>System %1</source>
            <translation>System %1</translation>
        </message>
    </context>
    <context>
        <name>slgui::BindingTable</name>
        <message>
            <source>%1 cannot be saved as typed: %2.</source>
            <translation>%1 – tego tekstu nie da się zapisać: %2.</translation>
        </message>
    </context>
    <context>
        <name>slgui::BriefingImportDialog</name>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Import briefing</source>
            <translation>Import odprawy</translation>
        </message>
        <message>
            <source>Funeral Conversation </source>
            <translation>Funeral Conversation </translation>
        </message>
        <message>
            <source>Office Conversation</source>
            <translation>Office Conversation</translation>
        </message>
        <message>
            <source>Ceremony Conversation </source>
            <translation>Ceremony Conversation </translation>
        </message>
        <message>
            <source>Unused Conversation</source>
            <translation>Unused Conversation</translation>
        </message>
        <message>
            <source>Copy from &amp;system</source>
            <translation>Kopiuj z &amp;systemu</translation>
        </message>
        <message>
            <source>Copy the briefing of &amp;mission</source>
            <translation>Kopiuj odprawę &amp;misji</translation>
        </message>
    </context>
    <context>
        <name>slgui::BriefingTab</name>
        <message>
            <source>Add item</source>
            <translation>Add item</translation>
        </message>
        <message>
            <source>Edit text</source>
            <translation>Edit text</translation>
        </message>
        <message>
            <source>Conversation</source>
            <translation>Conversation</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Open briefing ini</source>
            <translation>Open briefing ini</translation>
        </message>
        <message>
            <source>Save briefing ini</source>
            <translation>Save briefing ini</translation>
        </message>
        <message>
            <source>Export to xml</source>
            <translation>Export to xml</translation>
        </message>
        <message>
            <source>Testuj</source>
            <translation>Testuj</translation>
        </message>
        <message>
            <source>Export Dialog txt</source>
            <translation>Export Dialog txt</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Scena</translation>
        </message>
        <message>
            <source>Scene settings for this conversation</source>
            <translation>Ustawienia sceny tej rozmowy</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Kolor</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Kolor tekstu</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>Foreground</source>
            <translation>Foreground</translation>
        </message>
        <message>
            <source>TextColor</source>
            <translation>TextColor</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Delay</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Commands</source>
            <translation>Commands</translation>
        </message>
        <message>
            <source>Wizard</source>
            <translation>Kreator</translation>
        </message>
        <message>
            <source>Command wizard</source>
            <translation>Command wizard</translation>
        </message>
        <message>
            <source>FacialExpressions</source>
            <translation>FacialExpressions</translation>
        </message>
        <message>
            <source>LipSyncText</source>
            <translation>LipSyncText</translation>
        </message>
        <message>
            <source>Briefing</source>
            <translation>Briefing</translation>
        </message>
        <message>
            <source>Debriefing</source>
            <translation>Debriefing</translation>
        </message>
        <message>
            <source>Talk to ...</source>
            <translation>Talk to ...</translation>
        </message>
        <message>
            <source>Funeral Conversation</source>
            <translation>Funeral Conversation</translation>
        </message>
        <message>
            <source>Office Conversation</source>
            <translation>Office Conversation</translation>
        </message>
        <message>
            <source>Ceremony Conversation</source>
            <translation>Ceremony Conversation</translation>
        </message>
        <message>
            <source>(no presets)</source>
            <translation>(brak ustawień)</translation>
        </message>
        <message>
            <source>Background and talking animation</source>
            <translation>Background and talking animation</translation>
        </message>
        <message>
            <source>Background %1 (%2)</source>
            <translation>Background %1 (%2)</translation>
        </message>
        <message>
            <source>Foreground (Character)</source>
            <translation>Foreground (Character)</translation>
        </message>
        <message>
            <source>Previous face (-1)</source>
            <translation>Previous face (-1)</translation>
        </message>
        <message>
            <source>Background (None) (-1)</source>
            <translation>Background (None) (-1)</translation>
        </message>
        <message>
            <source>Previous background (-2)</source>
            <translation>Previous background (-2)</translation>
        </message>
        <message>
            <source>Foreground (Animations)</source>
            <translation>Foreground (Animations)</translation>
        </message>
        <message>
            <source>Animation %1 (%2)</source>
            <translation>Animation %1 (%2)</translation>
        </message>
        <message>
            <source>End briefing</source>
            <translation>End briefing</translation>
        </message>
        <message>
            <source>Foreground (None) (-1)</source>
            <translation>Foreground (None) (-1)</translation>
        </message>
        <message>
            <source>Prewiev Foreground (-2)</source>
            <translation>Prewiev Foreground (-2)</translation>
        </message>
        <message>
            <source>Animations 1</source>
            <translation>Animations 1</translation>
        </message>
        <message>
            <source>Medium light gray</source>
            <translation>Medium light gray</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gray</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>Medium light gray (VR2)</source>
            <translation>Medium light gray (VR2)</translation>
        </message>
        <message>
            <source>Add conversations</source>
            <translation>Dodanie rozmów</translation>
        </message>
        <message>
            <source>Add line</source>
            <translation>Dodanie wiersza</translation>
        </message>
        <message>
            <source>Testuj - Odprawa przed misją</source>
            <translation>Testuj - Odprawa przed misją</translation>
        </message>
        <message>
            <source>Testuj - Po wykonaniu zadania (Tylko źle wykonana misja)</source>
            <translation>Testuj - Po wykonaniu zadania (Tylko źle wykonana misja)</translation>
        </message>
        <message>
            <source>Testuj - Bar</source>
            <translation>Testuj - Bar</translation>
        </message>
        <message>
            <source>Testuj - Biuro pułkownika</source>
            <translation>Testuj - Biuro pułkownika</translation>
        </message>
        <message>
            <source>Testuj - Hangar, Odznaczenie Brązową Gwiazdą</source>
            <translation>Testuj - Hangar, Odznaczenie Brązową Gwiazdą</translation>
        </message>
        <message>
            <source>Testuj - Pogrzeb w przestrzeni wszystkich pilotów</source>
            <translation>Testuj - Pogrzeb w przestrzeni wszystkich pilotów</translation>
        </message>
        <message>
            <source>Testuj - Pogrzeb w przestrzeni gracza</source>
            <translation>Testuj - Pogrzeb w przestrzeni gracza</translation>
        </message>
        <message>
            <source>Light blue</source>
            <translation>Light blue</translation>
        </message>
        <message>
            <source>Lavender</source>
            <translation>Lavender</translation>
        </message>
        <message>
            <source>Royal blue</source>
            <translation>Royal blue</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Peach</source>
            <translation>Peach</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blue</translation>
        </message>
        <message>
            <source>Electric green</source>
            <translation>Electric green</translation>
        </message>
        <message>
            <source>Brown</source>
            <translation>Brown</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Yellow</translation>
        </message>
        <message>
            <source>Pea green</source>
            <translation>Pea green</translation>
        </message>
        <message>
            <source>Other dialog</source>
            <translation>Other dialog</translation>
        </message>
        <message>
            <source>Weypoint %1</source>
            <translation>Weypoint %1</translation>
        </message>
        <message>
            <source>Preview image</source>
            <translation>Preview image</translation>
        </message>
        <message>
            <source>Copy a conversation of another mission into the selected one</source>
            <translation>Kopiuje rozmowę innej misji do wybranej rozmowy</translation>
        </message>
        <message>
            <source>Import conversation…</source>
            <translation>Importuj rozmowę…</translation>
        </message>
        <message>
            <source>Copy the whole briefing of another mission into this mission</source>
            <translation>Kopiuje całą odprawę innej misji do tej misji</translation>
        </message>
        <message>
            <source>Import briefing…</source>
            <translation>Importuj odprawę…</translation>
        </message>
    </context>
    <context>
        <name>slgui::CampaignMapView</name>
        <message>
            <source>system 0!</source>
            <translation>system 0!</translation>
        </message>
        <message>
            <source>%1?</source>
            <translation>%1?</translation>
        </message>
        <message>
            <source>%1 missions, %2</source>
            <translation>misje: %1, %2</translation>
        </message>
        <message>
            <source>not reached</source>
            <translation>nieosiągalny</translation>
        </message>
        <message>
            <source>Campaign map: click a system to select it. Ctrl+wheel, + and - zoom; 0 fits the map to the window.</source>
            <translation>Mapa kampanii: kliknij system, aby go wybrać. Ctrl+kółko, + i - powiększają i pomniejszają; 0 dopasowuje mapę do okna.</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Powiększ</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Pomniejsz</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Dopasuj do okna</translation>
        </message>
        <message>
            <source>No route from system 1 reaches it.</source>
            <translation>Żadna trasa z systemu 1 do niego nie prowadzi.</translation>
        </message>
        <message>
            <source>No route from system 1 reaches it (led to from %1).</source>
            <translation>Żadna trasa z systemu 1 do niego nie prowadzi (prowadzą do niego: %1).</translation>
        </message>
        <message>
            <source>⟳ A route that comes here never ends: %1.</source>
            <translation>⟳ Trasa, która tu trafi, nigdy się nie kończy: %1.</translation>
        </message>
        <message>
            <source>! Its success score %1 is above the %2 its missions can award: it is never won.</source>
            <translation>! Jego próg sukcesu %1 przekracza %2, które mogą przyznać jego misje: nigdy nie zostanie wygrany.</translation>
        </message>
        <message>
            <source>Its success ship is never given: that branch ends the game.</source>
            <translation>Jego statek za sukces nigdy nie zostanie przyznany: ta gałąź kończy grę.</translation>
        </message>
        <message>
            <source>Its failure ship is never given: that branch ends the game.</source>
            <translation>Jego statek za porażkę nigdy nie zostanie przyznany: ta gałąź kończy grę.</translation>
        </message>
        <message>
            <source>won</source>
            <translation>wygrana</translation>
        </message>
        <message>
            <source>lost</source>
            <translation>przegrana</translation>
        </message>
        <message>
            <source>end</source>
            <translation>koniec</translation>
        </message>
    </context>
    <context>
        <name>slgui::CampaignTab</name>
        <message>
            <source>Load camp ini</source>
            <translation>Load camp ini</translation>
        </message>
        <message>
            <source>Save camp ini</source>
            <translation>Save camp ini</translation>
        </message>
        <message>
            <source>Eksport camp xml</source>
            <translation>Eksport camp xml</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>Wingman</source>
            <translation>Wingman</translation>
        </message>
        <message>
            <source>Cutscene</source>
            <translation>Cutscene</translation>
        </message>
        <message>
            <source>Missions Active</source>
            <translation>Missions Active</translation>
        </message>
        <message>
            <source>Success Score</source>
            <translation>Success Score</translation>
        </message>
        <message>
            <source>Success go to :</source>
            <translation>Success go to :</translation>
        </message>
        <message>
            <source>Success Ship</source>
            <translation>Success Ship</translation>
        </message>
        <message>
            <source>Failure go to :</source>
            <translation>Failure go to :</translation>
        </message>
        <message>
            <source>Failure Ship</source>
            <translation>Failure Ship</translation>
        </message>
        <message>
            <source>Mission</source>
            <translation>Mission</translation>
        </message>
        <message>
            <source>Left seat</source>
            <translation>Left seat</translation>
        </message>
        <message>
            <source>Right seat</source>
            <translation>Right seat</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Medal</source>
            <translation>Medal</translation>
        </message>
        <message>
            <source>Score</source>
            <translation>Score</translation>
        </message>
        <message>
            <source>Flight Path Scoring</source>
            <translation>Flight Path Scoring</translation>
        </message>
        <message>
            <source>Flight Path Scoring  (nav %1)</source>
            <translation>Flight Path Scoring  (nav %1)</translation>
        </message>
        <message>
            <source>Flight Path Scoring (nav %1)</source>
            <translation>Flight Path Scoring (nav %1)</translation>
        </message>
        <message>
            <source>Not used!</source>
            <translation>Not used!</translation>
        </message>
        <message>
            <source>Mission %1</source>
            <translation>Mission %1</translation>
        </message>
        <message>
            <source>Rename system...</source>
            <translation>Zmień nazwę systemu...</translation>
        </message>
        <message>
            <source>Routes</source>
            <translation>Trasy</translation>
        </message>
        <message>
            <source>won</source>
            <translation>wygrana</translation>
        </message>
        <message>
            <source>lost</source>
            <translation>przegrana</translation>
        </message>
        <message>
            <source>end</source>
            <translation>koniec</translation>
        </message>
        <message numerus="yes">
            <source>(%n mission(s))</source>
            <translation>
                <numerusform>(%n misja)</numerusform>
                <numerusform>(%n misje)</numerusform>
                <numerusform>(%n misji)</numerusform>
            </translation>
        </message>
        <message>
            <source>No route from system 1 reaches an ending.</source>
            <translation>Żadna trasa z systemu 1 nie prowadzi do zakończenia.</translation>
        </message>
        <message>
            <source>more than %1 routes</source>
            <translation>ponad %1 tras</translation>
        </message>
        <message numerus="yes">
            <source>%n route(s)</source>
            <translation>
                <numerusform>%n trasa</numerusform>
                <numerusform>%n trasy</numerusform>
                <numerusform>%n tras</numerusform>
            </translation>
        </message>
        <message>
            <source>Choose a route to see it on the map.</source>
            <translation>Wybierz trasę, aby zobaczyć ją na mapie.</translation>
        </message>
        <message>
            <source>%1 from system 1 to an ending. Systems on the shortest: %2, on the longest: %3.</source>
            <translation>%1 z systemu 1 do zakończenia. Systemów na najkrótszej: %2, na najdłuższej: %3.</translation>
        </message>
    </context>
    <context>
        <name>slgui::CheckedTranslator</name>
        <message>
            <source>The language catalogue %1 is too large.</source>
            <translation>Katalog językowy %1 jest za duży.</translation>
        </message>
        <message>
            <source>The language catalogue %1 is damaged at byte %2 (%3).</source>
            <translation>Katalog językowy %1 jest uszkodzony w bajcie %2 (%3).</translation>
        </message>
        <message>
            <source>The language catalogue %1 cannot be loaded.</source>
            <translation>Nie można wczytać katalogu językowego %1.</translation>
        </message>
    </context>
    <context>
        <name>slgui::CommandEditor</name>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Commands list</source>
            <translation>Commands list</translation>
        </message>
        <message>
            <source>Commands</source>
            <translation>Commands</translation>
        </message>
        <message>
            <source>Jump to text</source>
            <translation>Jump to text</translation>
        </message>
        <message>
            <source>Wingman</source>
            <translation>Wingman</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Update record</source>
            <translation>Update record</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Command entry "%1": %2</source>
            <translation>Polecenie "%1": %2</translation>
        </message>
        <message>
            <source>Choose a command and a "Jump to text" entry first: every entry names the text it jumps to.</source>
            <translation>Najpierw wybierz polecenie i pozycję "Jump to text": każdy wpis wskazuje tekst, do którego skacze.</translation>
        </message>
    </context>
    <context>
        <name>slgui::CompareWindow</name>
        <message>
            <source>Compare with %1</source>
            <translation>Porównanie z: %1</translation>
        </message>
        <message>
            <source>Where</source>
            <translation>Miejsce</translation>
        </message>
        <message>
            <source>Old value</source>
            <translation>Stara wartość</translation>
        </message>
        <message>
            <source>New value</source>
            <translation>Nowa wartość</translation>
        </message>
        <message>
            <source>Nothing to compare.</source>
            <translation>Nie ma czego porównać.</translation>
        </message>
        <message>
            <source>The open project and %1 are the same.</source>
            <translation>Otwarty projekt i %1: bez różnic.</translation>
        </message>
        <message>
            <source>%1 difference(s) from %2 to the open project. Double-click one to go to its field.</source>
            <translation>Różnice od %2 do otwartego projektu: %1. Kliknij jedną dwukrotnie, aby przejść do jej pola.</translation>
        </message>
        <message>
            <source>Stored value: %1</source>
            <translation>Zapisana wartość: %1</translation>
        </message>
        <message>
            <source>Compare with the saved file</source>
            <translation>Porównanie z zapisanym plikiem</translation>
        </message>
        <message>
            <source>The open project and the saved file are the same.</source>
            <translation>Otwarty projekt i zapisany plik: bez różnic.</translation>
        </message>
        <message>
            <source>%1 difference(s) from the saved file to the open project. Double-click one to go to its field.</source>
            <translation>Różnice od zapisanego pliku do otwartego projektu: %1. Kliknij jedną dwukrotnie, aby przejść do jej pola.</translation>
        </message>
    </context>
    <context>
        <name>slgui::ConversationImportDialog</name>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Import conversation</source>
            <translation>Import rozmowy</translation>
        </message>
        <message>
            <source>Copy from &amp;system</source>
            <translation>Kopiuj z &amp;systemu</translation>
        </message>
        <message>
            <source>Copy from &amp;mission</source>
            <translation>Kopiuj z &amp;misji</translation>
        </message>
        <message>
            <source>&amp;Conversation to copy</source>
            <translation>&amp;Rozmowa do skopiowania</translation>
        </message>
    </context>
    <context>
        <name>slgui::DialogTextWindow</name>
        <message>
            <source>Edit text</source>
            <translation>Edit text</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Eksportuj wszystkie dialogi (dialog_text.txt)</source>
            <translation>Eksportuj wszystkie dialogi (dialog_text.txt)</translation>
        </message>
        <message>
            <source>Importuj dialogi (dialog_text.txt)</source>
            <translation>Importuj dialogi (dialog_text.txt)</translation>
        </message>
        <message>
            <source>Resetuj</source>
            <translation>Resetuj</translation>
        </message>
        <message>
            <source>Importuj</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>Importuj wszystko</source>
            <translation>Importuj wszystko</translation>
        </message>
        <message>
            <source>Importuj i utnij</source>
            <translation>Importuj i utnij</translation>
        </message>
        <message>
            <source>Import texts</source>
            <translation>Import tekstów</translation>
        </message>
    </context>
    <context>
        <name>slgui::ExeSettingsViewer</name>
        <message>
            <source>Form13</source>
            <translation>Form13</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>TabSheet2</source>
            <translation>TabSheet2</translation>
        </message>
    </context>
    <context>
        <name>slgui::ExportRunner</name>
        <message>
            <source>The %1 document was not exported:
%2</source>
            <translation>Dokument %1 nie został wyeksportowany:
%2</translation>
        </message>
        <message>
            <source>

Written before it: %1.</source>
            <translation>

Zapisane wcześniej: %1.</translation>
        </message>
        <message>
            <source>%1 exported; the packing tool %2 is missing, nothing was packed.</source>
            <translation>Wyeksportowano %1; brak narzędzia pakującego %2, nic nie spakowano.</translation>
        </message>
        <message>
            <source>%1 exported; packing tool started.</source>
            <translation>Wyeksportowano %1; uruchomiono narzędzie pakujące.</translation>
        </message>
        <message>
            <source>%1 exported; the packing tool could not be started.</source>
            <translation>Wyeksportowano %1; nie udało się uruchomić narzędzia pakującego.</translation>
        </message>
        <message>
            <source>Exported %1 into %2.</source>
            <translation>Wyeksportowano %1 do %2.</translation>
        </message>
        <message numerus="yes">
            <source>The check finds %n error(s) in the project (the Problems panel lists them); the game may fail on them.

Test anyway?</source>
            <translation>
                <numerusform>Sprawdzenie znajduje w projekcie %n błąd (wymienia go panel Problemy); gra może się na nim wyłożyć.

Testować mimo to?</numerusform>
                <numerusform>Sprawdzenie znajduje w projekcie %n błędy (wymienia je panel Problemy); gra może się na nich wyłożyć.

Testować mimo to?</numerusform>
                <numerusform>Sprawdzenie znajduje w projekcie %n błędów (wymienia je panel Problemy); gra może się na nich wyłożyć.

Testować mimo to?</numerusform>
            </translation>
        </message>
        <message>
            <source>The game was not started: %1 is missing, so the game would run with old data.</source>
            <translation>Gra nie została uruchomiona: brak %1, więc gra działałaby na starych danych.</translation>
        </message>
        <message>
            <source>Test run stopped: %1 is missing.</source>
            <translation>Test przerwany: brak %1.</translation>
        </message>
        <message>
            <source>Game started in DOSBox.</source>
            <translation>Gra uruchomiona w DOSBox.</translation>
        </message>
        <message>
            <source>DOSBox could not be started.</source>
            <translation>Nie udało się uruchomić DOSBox.</translation>
        </message>
        <message>
            <source>the packing tool %1 is missing</source>
            <translation>brak narzędzia pakującego %1</translation>
        </message>
        <message>
            <source>the packing tool %1 could not be started</source>
            <translation>nie udało się uruchomić narzędzia pakującego %1</translation>
        </message>
        <message>
            <source>Packing started for each.</source>
            <translation>Pakowanie uruchomione dla każdego.</translation>
        </message>
        <message>
            <source>Nothing was packed: %1.</source>
            <translation>Nic nie spakowano: %1.</translation>
        </message>
        <message>
            <source>Packing started for %1 only: %2.</source>
            <translation>Pakowanie uruchomione tylko dla %1: %2.</translation>
        </message>
        <message>
            <source>Choose a mission of a system (not the front entry of the system list) to test it.</source>
            <translation>Aby testować, wybierz misję systemu (nie pierwszą pozycję listy systemów).</translation>
        </message>
        <message>
            <source>Waiting for the packing tool...</source>
            <translation>Czekam na narzędzie pakujące...</translation>
        </message>
        <message>
            <source>Test run dropped: another project was opened.</source>
            <translation>Test porzucony: otwarto inny projekt.</translation>
        </message>
        <message numerus="yes">
            <source>%n dialogue text file(s) written.</source>
            <translation>
                <numerusform>Zapisano %n plik tekstowy dialogów.</numerusform>
                <numerusform>Zapisano %n pliki tekstowe dialogów.</numerusform>
                <numerusform>Zapisano %n plików tekstowych dialogów.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>slgui::FindPanel</name>
        <message>
            <source>Find:</source>
            <translation>Znajdź:</translation>
        </message>
        <message>
            <source>Regular expression</source>
            <translation>Wyrażenie regularne</translation>
        </message>
        <message>
            <source>Match case</source>
            <translation>Uwzględniaj wielkość liter</translation>
        </message>
        <message>
            <source>Whole words</source>
            <translation>Całe słowa</translation>
        </message>
        <message>
            <source>Replace with:</source>
            <translation>Zamień na:</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Zamień</translation>
        </message>
        <message>
            <source>Replace the selected match</source>
            <translation>Zamień zaznaczone trafienie</translation>
        </message>
        <message>
            <source>Replace all</source>
            <translation>Zamień wszystko</translation>
        </message>
        <message>
            <source>Replace every match, as one undo step</source>
            <translation>Zamień wszystkie trafienia jednym krokiem cofania</translation>
        </message>
        <message>
            <source>Where</source>
            <translation>Miejsce</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>Double-click a match to go to its field</source>
            <translation>Kliknij trafienie dwukrotnie, aby przejść do jego pola</translation>
        </message>
        <message>
            <source>The search cannot be used: %1</source>
            <translation>Nie można użyć wyszukiwania: %1</translation>
        </message>
        <message>
            <source>No project open.</source>
            <translation>Nie otwarto projektu.</translation>
        </message>
        <message>
            <source>Type what to find.</source>
            <translation>Wpisz, czego szukać.</translation>
        </message>
        <message>
            <source>Nothing found.</source>
            <translation>Nic nie znaleziono.</translation>
        </message>
        <message>
            <source>%1 match(es). Double-click one to go to its field.</source>
            <translation>Trafienia: %1. Kliknij jedno dwukrotnie, aby przejść do jego pola.</translation>
        </message>
        <message>
            <source>Nothing was replaced: these fields cannot take the new text:
%1</source>
            <translation>Nic nie zamieniono: te pola nie przyjmą nowego tekstu:
%1</translation>
        </message>
        <message>
            <source>Select the match to replace.</source>
            <translation>Zaznacz trafienie do zamiany.</translation>
        </message>
        <message>
            <source>Searching...</source>
            <translation>Szukanie...</translation>
        </message>
        <message>
            <source>The search stopped after %1 s: %2 match(es) until then. Make the search more specific.</source>
            <translation>Wyszukiwanie przerwano po %1 s; do tej pory trafień: %2. Zawęź wyszukiwanie.</translation>
        </message>
        <message>
            <source>The search stopped after %1 matches. Make the search more specific.</source>
            <translation>Wyszukiwanie przerwano po %1 trafieniach. Zawęź wyszukiwanie.</translation>
        </message>
        <message>
            <source>Nothing was replaced: the search stopped after %1 s. Make the search more specific.</source>
            <translation>Niczego nie zastąpiono: wyszukiwanie przerwano po %1 s. Zawęź wyszukiwanie.</translation>
        </message>
    </context>
    <context>
        <name>slgui::GeneratorDialog</name>
        <message>
            <source>Generator</source>
            <translation>Generator</translation>
        </message>
        <message>
            <source>Typ misji</source>
            <translation>Typ misji</translation>
        </message>
        <message>
            <source>Statek gracz</source>
            <translation>Statek gracz</translation>
        </message>
        <message>
            <source>Skrzydłowy</source>
            <translation>Skrzydłowy</translation>
        </message>
        <message>
            <source>Ilość punktów nawigacyjnych</source>
            <translation>Ilość punktów nawigacyjnych</translation>
        </message>
        <message>
            <source>Fale</source>
            <translation>Fale</translation>
        </message>
        <message>
            <source>Dodatkowy skrzydłowy</source>
            <translation>Dodatkowy skrzydłowy</translation>
        </message>
        <message>
            <source>Dodaj losowe asteroidy.</source>
            <translation>Dodaj losowe asteroidy.</translation>
        </message>
        <message>
            <source>Dodaj losowe pola minowe</source>
            <translation>Dodaj losowe pola minowe</translation>
        </message>
        <message>
            <source>Escort, Defend, Rendev</source>
            <translation>Escort, Defend, Rendev</translation>
        </message>
        <message>
            <source>Enemy ship</source>
            <translation>Enemy ship</translation>
        </message>
        <message>
            <source>Statki</source>
            <translation>Statki</translation>
        </message>
        <message>
            <source>Używaj skryptu lua do generowania misji.</source>
            <translation>Używaj skryptu lua do generowania misji.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Anuluj</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>The mission was not generated: %1</source>
            <translation>Misja nie została wygenerowana: %1</translation>
        </message>
        <message>
            <source>Generate mission</source>
            <translation>Generowanie misji</translation>
        </message>
        <message>
            <source>Nav %1</source>
            <translation>Nav %1</translation>
        </message>
        <message>
            <source>Enemy ships, wave %1</source>
            <translation>Wrogie statki, fala %1</translation>
        </message>
        <message>
            <source>(random)</source>
            <translation>(losowy)</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(brak)</translation>
        </message>
    </context>
    <context>
        <name>slgui::GuardedApplication</name>
        <message>
            <source>Not enough memory for that; the project is as it was before.</source>
            <translation>Za mało pamięci na tę operację; projekt pozostał bez zmian.</translation>
        </message>
    </context>
    <context>
        <name>slgui::MainWindow</name>
        <message>
            <source>Mission</source>
            <translation>Mission</translation>
        </message>
        <message>
            <source>Campagins</source>
            <translation>Campagins</translation>
        </message>
        <message>
            <source>Briefing</source>
            <translation>Briefing</translation>
        </message>
        <message>
            <source>Opcje</source>
            <translation>Opcje</translation>
        </message>
        <message>
            <source>EXE</source>
            <translation>EXE</translation>
        </message>
        <message>
            <source>Recovery copy not written: %1</source>
            <translation>Nie zapisano kopii awaryjnej: %1</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Plik</translation>
        </message>
        <message>
            <source>New...</source>
            <translation>Nowy...</translation>
        </message>
        <message>
            <source>Open...</source>
            <translation>Otwórz...</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Save as...</source>
            <translation>Zapisz jako...</translation>
        </message>
        <message>
            <source>Test mission</source>
            <translation>Test mission</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Zakończ</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edycja</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Cofnij</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ponów</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Widok</translation>
        </message>
        <message>
            <source>Problems</source>
            <translation>Problemy</translation>
        </message>
        <message>
            <source>Problems (%1)</source>
            <translation>Problemy (%1)</translation>
        </message>
        <message>
            <source>Nav map</source>
            <translation>Mapa punktów</translation>
        </message>
        <message>
            <source>(not saved yet)</source>
            <translation>(jeszcze niezapisany)</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>Zapisano %1</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Zapisać zmiany w %1?</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Pasek narzędzi</translation>
        </message>
        <message>
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <source>New project</source>
            <translation>Nowy projekt</translation>
        </message>
        <message>
            <source>Open ini module</source>
            <translation>Open ini module</translation>
        </message>
        <message>
            <source>Open project</source>
            <translation>Otwórz projekt</translation>
        </message>
        <message>
            <source>Save project</source>
            <translation>Save project</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Export and test</source>
            <translation>Eksportuj i testuj</translation>
        </message>
        <message>
            <source>Eksportuj wszystko</source>
            <translation>Eksportuj wszystko</translation>
        </message>
        <message>
            <source>Eksoprtuj MODULE.*</source>
            <translation>Eksoprtuj MODULE.*</translation>
        </message>
        <message>
            <source>Eksportuj BRIEFING.*</source>
            <translation>Eksportuj BRIEFING.*</translation>
        </message>
        <message>
            <source>Eksportuj CAMP.*</source>
            <translation>Eksportuj CAMP.*</translation>
        </message>
        <message>
            <source>Eksportuj i testuj MODULE.*</source>
            <translation>Eksportuj i testuj MODULE.*</translation>
        </message>
        <message>
            <source>Eksportuj wszystko i testuj</source>
            <translation>Eksportuj wszystko i testuj</translation>
        </message>
        <message>
            <source>Eksportuj wszystkie dialogi do plikow tekstowych</source>
            <translation>Eksportuj wszystkie dialogi do plikow tekstowych</translation>
        </message>
        <message>
            <source>Save Lang</source>
            <translation>Save Lang</translation>
        </message>
        <message>
            <source>Save captions for translation</source>
            <translation>Zapisz napisy do tłumaczenia</translation>
        </message>
        <message>
            <source>Importuj</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Settings of the game executable</source>
            <translation>Ustawienia pliku wykonywalnego gry</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>About</source>
            <translation>O programie</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>SL Mission Editor %1

A mission, campaign and briefing editor for Starlance.
Written by the Starlance editor team.</source>
            <translation>SL Mission Editor %1

Edytor misji, kampanii i odpraw do gry Starlance.
Napisany przez zespół edytora Starlance.</translation>
        </message>
        <message>
            <source>Not enough memory to load the project.</source>
            <translation>Za mało pamięci, aby wczytać projekt.</translation>
        </message>
        <message>
            <source>%1

This project is for %2; open it with that game?</source>
            <translation>%1

Ten projekt jest dla gry %2; otworzyć go z tą grą?</translation>
        </message>
        <message>
            <source>Opened %1</source>
            <translation>Otwarto %1</translation>
        </message>
        <message>
            <source>The game profile asks for more than the editor can hold; these limits were reduced:
%1</source>
            <translation>Profil gry wymaga więcej, niż edytor może pomieścić; te limity zostały zmniejszone:
%1</translation>
        </message>
        <message>
            <source>Resetuj</source>
            <translation>Resetuj</translation>
        </message>
        <message>
            <source>Resetuj misje</source>
            <translation>Resetuj misje</translation>
        </message>
        <message>
            <source>Usuń informacje o misji</source>
            <translation>Usuń informacje o misji</translation>
        </message>
        <message>
            <source>Usuń misję i odprawę</source>
            <translation>Usuń misję i odprawę</translation>
        </message>
        <message>
            <source>Usuń tylko misje</source>
            <translation>Usuń tylko misje</translation>
        </message>
        <message>
            <source>Usuń tylko odprawę</source>
            <translation>Usuń tylko odprawę</translation>
        </message>
        <message>
            <source>Mission reset</source>
            <translation>Reset misji</translation>
        </message>
        <message>
            <source>No game of the game table can open %1.</source>
            <translation>Żadna gra z tabeli gier nie może otworzyć %1.</translation>
        </message>
        <message>
            <source>a project that was never saved</source>
            <translation>projekt, który nie był zapisany</translation>
        </message>
        <message>
            <source>Captions written to %1</source>
            <translation>Napisy zapisane do %1</translation>
        </message>
        <message>
            <source> [read-only]</source>
            <translation> [tylko do odczytu]</translation>
        </message>
        <message>
            <source>The project file was changed by another program. Your unsaved edits are kept; saving will ask before it overwrites the file.</source>
            <translation>Plik projektu został zmieniony przez inny program. Niezapisane zmiany zostają; przed nadpisaniem pliku zapis zapyta.</translation>
        </message>
        <message>
            <source>Reload from disk</source>
            <translation>Wczytaj ponownie z dysku</translation>
        </message>
        <message>
            <source>Read-only: another editor has %1 open. Nothing was changed; Save as keeps your work in another file.</source>
            <translation>Tylko do odczytu: inny edytor ma otwarty %1. Nic nie zmieniono; „Zapisz jako” zachowa pracę w innym pliku.</translation>
        </message>
        <message>
            <source>%1 could not be locked against a second editor.</source>
            <translation>Nie udało się zablokować %1 przed drugim edytorem.</translation>
        </message>
        <message>
            <source>Project in use</source>
            <translation>Projekt w użyciu</translation>
        </message>
        <message>
            <source>%1 is open in another editor</source>
            <translation>%1 jest otwarty w innym edytorze</translation>
        </message>
        <message>
            <source>an unknown host</source>
            <translation>nieznanym komputerze</translation>
        </message>
        <message>
            <source>Open read-only</source>
            <translation>Otwórz tylko do odczytu</translation>
        </message>
        <message>
            <source>Not saved: another editor has %1 open. Use Save as to keep your work in another file.</source>
            <translation>Nie zapisano: inny edytor ma otwarty %1. Użyj „Zapisz jako”, aby zachować pracę w innym pliku.</translation>
        </message>
        <message>
            <source>%1 is open in another editor (process %2 on %3); it was not overwritten.</source>
            <translation>%1 jest otwarty w innym edytorze (proces %2 na %3); nie został nadpisany.</translation>
        </message>
        <message>
            <source>File changed</source>
            <translation>Plik zmieniony</translation>
        </message>
        <message>
            <source>%1 was changed by another program</source>
            <translation>%1 został zmieniony przez inny program</translation>
        </message>
        <message>
            <source>%1 changed on disk since it was opened or saved here. Overwrite it with this editor's project, save this project under another name, or cancel.</source>
            <translation>%1 zmienił się na dysku od otwarcia lub zapisu w tym edytorze. Nadpisz go projektem z tego edytora, zapisz projekt pod inną nazwą albo anuluj.</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Nadpisz</translation>
        </message>
        <message>
            <source>%1 was changed by another program. Load it again? (Undo brings back what the editor shows now.)</source>
            <translation>%1 został zmieniony przez inny program. Wczytać go ponownie? (Cofnij przywróci to, co edytor pokazuje teraz.)</translation>
        </message>
        <message>
            <source>Reloaded %1</source>
            <translation>Wczytano ponownie %1</translation>
        </message>
        <message numerus="yes">
            <source>%n recovery note(s) could not be read; they were moved to %1 and will not be offered again.</source>
            <translation>
                <numerusform>Nie udało się odczytać %n notatki odzyskiwania; przeniesiono ją do %1 i nie będzie ponownie proponowana.</numerusform>
                <numerusform>Nie udało się odczytać %n notatek odzyskiwania; przeniesiono je do %1 i nie będą ponownie proponowane.</numerusform>
                <numerusform>Nie udało się odczytać %n notatek odzyskiwania; przeniesiono je do %1 i nie będą ponownie proponowane.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not moved: %1</source>
            <translation>Nie przeniesiono: %1</translation>
        </message>
        <message>
            <source>%1: its recovery copy %2 is missing.</source>
            <translation>%1: brak kopii awaryjnej %2.</translation>
        </message>
        <message>
            <source>%1: game %2 is not in the game table; the copy was moved to %3.</source>
            <translation>%1: gry %2 nie ma w tabeli gier; kopię przeniesiono do %3.</translation>
        </message>
        <message>
            <source>These recovery copies cannot be opened:</source>
            <translation>Tych kopii awaryjnych nie można otworzyć:</translation>
        </message>
        <message>
            <source>%1 (%2, %3)</source>
            <translation>%1 (%2, %3)</translation>
        </message>
        <message>
            <source>The editor stopped before these projects were saved. Open a recovered copy, or discard the copies you do not need; the others are offered again at the next start.</source>
            <translation>Edytor zakończył pracę, zanim te projekty zostały zapisane. Otwórz odzyskaną kopię albo odrzuć niepotrzebne; pozostałe zostaną zaproponowane przy następnym uruchomieniu.</translation>
        </message>
        <message>
            <source>The recovery copy was moved to %1</source>
            <translation>Kopię awaryjną przeniesiono do %1</translation>
        </message>
        <message>
            <source>System or Symulator\Campagin : Not used\Briefing : Other dialog</source>
            <translation>System or Symulator\Campagin : Not used\Briefing : Other dialog</translation>
        </message>
        <message>
            <source>Undo %1</source>
            <translation>Cofnij %1</translation>
        </message>
        <message>
            <source>Redo %1</source>
            <translation>Ponów %1</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Znajdź</translation>
        </message>
        <message>
            <source>Find...</source>
            <translation>Znajdź...</translation>
        </message>
        <message>
            <source>Replace...</source>
            <translation>Zamień...</translation>
        </message>
        <message>
            <source>Compare with saved file</source>
            <translation>Porównaj z zapisanym plikiem</translation>
        </message>
        <message>
            <source>Compare with...</source>
            <translation>Porównaj z...</translation>
        </message>
        <message>
            <source>The project has not been saved to a file yet.</source>
            <translation>Projekt nie został jeszcze zapisany do pliku.</translation>
        </message>
        <message>
            <source>Compare with</source>
            <translation>Porównaj z</translation>
        </message>
        <message>
            <source>Projects (*.ini)</source>
            <translation>Projekty (*.ini)</translation>
        </message>
        <message>
            <source>Open &amp;Recent</source>
            <translation>Otwórz &amp;ostatnie</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Pomo&amp;c</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Skróty klawiszowe</translation>
        </message>
        <message>
            <source>Read me</source>
            <translation>Plik README</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Bez nazwy</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(brak)</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Wyczyść listę</translation>
        </message>
        <message>
            <source>%1 is no longer there; it was taken off the recent projects.</source>
            <translation>%1 już nie istnieje; usunięto go z ostatnich projektów.</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Polecenie</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Klawisze</translation>
        </message>
        <message>
            <source>No program to show %1 was found.</source>
            <translation>Nie znaleziono programu, który pokaże %1.</translation>
        </message>
        <message>
            <source>The README is not installed with this copy of the editor.</source>
            <translation>Plik README nie jest zainstalowany z tą kopią edytora.</translation>
        </message>
        <message>
            <source>Test mission</source>
            <comment>File menu</comment>
            <translation>Testuj misję</translation>
        </message>
        <message>
            <source>Mission to reset: %1, %2</source>
            <translation>Misja do zresetowania: %1, %2</translation>
        </message>
        <message>
            <source>Rename system...</source>
            <translation>Zmień nazwę systemu...</translation>
        </message>
        <message>
            <source>Rename system</source>
            <translation>Zmiana nazwy systemu</translation>
        </message>
        <message>
            <source>New name of system %1:</source>
            <translation>Nowa nazwa systemu %1:</translation>
        </message>
        <message>
            <source>The system was not renamed: %1.</source>
            <translation>Nie zmieniono nazwy systemu: %1.</translation>
        </message>
        <message>
            <source>System %1 is now "%2".</source>
            <translation>System %1 nazywa się teraz "%2".</translation>
        </message>
        <message>
            <source>(read-only)</source>
            <translation>(tylko do odczytu)</translation>
        </message>
        <message>
            <source>The editor cannot start without a program directory it can write to.

%1.</source>
            <translation>Edytor nie może się uruchomić bez katalogu programu, w którym może zapisywać.

%1.</translation>
        </message>
        <message>
            <source>There is no game %1 in the game table; --game takes %2.</source>
            <translation>W tabeli gier nie ma gry %1; --game przyjmuje %2.</translation>
        </message>
        <message>
            <source>%1 is held by the editor of process %2 on %3.</source>
            <translation>%1 jest zajęty przez edytor procesu %2 na %3.</translation>
        </message>
        <message>
            <source>%1 is held by another editor: its lock %2 cannot be read, so its owner cannot be told.</source>
            <translation>%1 jest zajęty przez inny edytor: nie można odczytać jego blokady %2, więc nie wiadomo, do kogo należy.</translation>
        </message>
        <message>
            <source>Open it read-only (no edits, no saves; Save as works), or cancel.</source>
            <translation>Otwórz go tylko do odczytu (bez zmian i zapisu; „Zapisz jako” działa) albo anuluj.</translation>
        </message>
        <message>
            <source>%1 is held by another editor whose lock cannot be read; it was not overwritten.</source>
            <translation>%1 jest zajęty przez inny edytor, którego blokady nie można odczytać; nie nadpisano go.</translation>
        </message>
        <message>
            <source>Save changes to the new project?</source>
            <translation>Zapisać zmiany w nowym projekcie?</translation>
        </message>
        <message>
            <source>Save project</source>
            <comment>file dialog title</comment>
            <translation>Zapisz projekt</translation>
        </message>
    </context>
    <context>
        <name>slgui::MissionImportDialog</name>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Import mission ship</source>
            <translation>Import mission ship</translation>
        </message>
        <message>
            <source>Import brefing room</source>
            <translation>Import brefing room</translation>
        </message>
        <message>
            <source>Import ships</source>
            <translation>Import statków</translation>
        </message>
        <message>
            <source>Import mission</source>
            <translation>Import misji</translation>
        </message>
        <message>
            <source>Copy from &amp;system</source>
            <translation>Kopiuj z &amp;systemu</translation>
        </message>
        <message>
            <source>Copy from &amp;mission</source>
            <translation>Kopiuj z &amp;misji</translation>
        </message>
    </context>
    <context>
        <name>slgui::MissionInfoPage</name>
        <message>
            <source>InitialSphere</source>
            <translation>InitialSphere</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Carrier</translation>
        </message>
        <message>
            <source>YourShip</source>
            <translation>YourShip</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>Wing Name</source>
            <translation>Wing Name</translation>
        </message>
        <message>
            <source>TakeoffShip</source>
            <translation>TakeoffShip</translation>
        </message>
        <message>
            <source>LandingShip</source>
            <translation>LandingShip</translation>
        </message>
        <message>
            <source>Convoy</source>
            <translation>Convoy</translation>
        </message>
        <message>
            <source>Convoy ship %1</source>
            <translation>Convoy ship %1</translation>
        </message>
    </context>
    <context>
        <name>slgui::MissionTab</name>
        <message>
            <source>Test mission</source>
            <translation>Test mission</translation>
        </message>
        <message>
            <source>Export everything and start the selected mission in the game (F9)</source>
            <translation>Eksportuj wszystko i uruchom wybraną misję w grze (F9)</translation>
        </message>
        <message>
            <source>Wybierz</source>
            <translation>Wybierz</translation>
        </message>
        <message>
            <source>Not used!</source>
            <translation>Not used!</translation>
        </message>
        <message>
            <source>Symulator</source>
            <translation>Symulator</translation>
        </message>
    </context>
    <context>
        <name>slgui::NavMapPanel</name>
        <message>
            <source>View:</source>
            <translation>Widok:</translation>
        </message>
        <message>
            <source>X–Y (front)</source>
            <translation>X–Y (przód)</translation>
        </message>
        <message>
            <source>X–Z (top)</source>
            <translation>X–Z (góra)</translation>
        </message>
        <message>
            <source>Y–Z (side)</source>
            <translation>Y–Z (bok)</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Dopasuj</translation>
        </message>
        <message>
            <source>Show the whole mission</source>
            <translation>Pokaż całą misję</translation>
        </message>
        <message>
            <source>Drag to move (Shift: no snap), wheel to zoom</source>
            <translation>Przeciągnij, aby przesunąć (Shift: bez przyciągania), kółko przybliża</translation>
        </message>
    </context>
    <context>
        <name>slgui::NavMapView</name>
        <message>
            <source>%1 (nav point %2)
Centre %3, %4, %5 · radius %6 · wave %7</source>
            <translation>%1 (punkt nawigacyjny %2)
Środek %3, %4, %5 · promień %6 · fala %7</translation>
        </message>
        <message numerus="yes">
            <source>%n ship(s) listed</source>
            <translation>
                <numerusform>%n statek na liście</numerusform>
                <numerusform>%n statki na liście</numerusform>
                <numerusform>%n statków na liście</numerusform>
            </translation>
        </message>
        <message>
            <source>Move nav point</source>
            <translation>Przesunięcie punktu</translation>
        </message>
        <message>
            <source>%L1 units</source>
            <translation>%L1 jedn.</translation>
        </message>
    </context>
    <context>
        <name>slgui::NavPointPage</name>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Przesuń do góry</source>
            <translation>Przesuń do góry</translation>
        </message>
        <message>
            <source>Przesuń na dół</source>
            <translation>Przesuń na dół</translation>
        </message>
        <message>
            <source>Weypoint name</source>
            <translation>Weypoint name</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Wave</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <source>Ships type avaible in nav point</source>
            <translation>Ships type avaible in nav point</translation>
        </message>
        <message>
            <source>Ship type %1</source>
            <translation>Ship type %1</translation>
        </message>
        <message>
            <source>Ships avaible in nav point</source>
            <translation>Ships avaible in nav point</translation>
        </message>
        <message>
            <source>Ship %1</source>
            <translation>Ship %1</translation>
        </message>
        <message>
            <source>Triggers available at the navigation point</source>
            <translation>Triggers available at the navigation point</translation>
        </message>
        <message>
            <source>Trigger %1</source>
            <translation>Trigger %1</translation>
        </message>
        <message>
            <source>Flight plan</source>
            <translation>Plan lotu</translation>
        </message>
        <message>
            <source>Add text</source>
            <translation>Add text</translation>
        </message>
        <message>
            <source>Insert a standard map description</source>
            <translation>Wstaw standardowy opis mapy</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Objective</source>
            <translation>Objective</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Target</translation>
        </message>
        <message>
            <source>Paste nav point</source>
            <translation>Wklejenie punktu</translation>
        </message>
        <message>
            <source>Delete nav point</source>
            <translation>Usunięcie punktu</translation>
        </message>
        <message>
            <source>Move nav point up</source>
            <translation>Przesunięcie punktu w górę</translation>
        </message>
        <message>
            <source>Move nav point down</source>
            <translation>Przesunięcie punktu w dół</translation>
        </message>
        <message>
            <source>Delete trigger</source>
            <translation>Usunięcie wyzwalacza</translation>
        </message>
        <message>
            <source>Paint</source>
            <translation>Paint</translation>
        </message>
        <message>
            <source>Narzędzia</source>
            <translation>Narzędzia</translation>
        </message>
        <message>
            <source>Weypoint %1</source>
            <translation>Weypoint %1</translation>
        </message>
    </context>
    <context>
        <name>slgui::NewProjectDialog</name>
        <message>
            <source>Gra</source>
            <translation>Gra</translation>
        </message>
    </context>
    <context>
        <name>slgui::OpenProjectDialog</name>
        <message>
            <source>Gra</source>
            <translation>Gra</translation>
        </message>
        <message>
            <source>Typ gry</source>
            <translation>Typ gry</translation>
        </message>
        <message>
            <source>Project file (*.ini)</source>
            <translation>Plik projektu (*.ini)</translation>
        </message>
        <message>
            <source>Plik</source>
            <translation>Plik</translation>
        </message>
        <message>
            <source>Kodowanie znaków</source>
            <translation>Kodowanie znaków</translation>
        </message>
        <message>
            <source>Open ini module</source>
            <translation>Open ini module</translation>
        </message>
    </context>
    <context>
        <name>slgui::PaintView</name>
        <message>
            <source>Form14</source>
            <translation>Form14</translation>
        </message>
    </context>
    <context>
        <name>slgui::PlainWindow</name>
        <message>
            <source>Opcje</source>
            <translation>Opcje</translation>
        </message>
    </context>
    <context>
        <name>slgui::ProblemsPanel</name>
        <message>
            <source>Where</source>
            <translation>Miejsce</translation>
        </message>
        <message>
            <source>Problem</source>
            <translation>Problem</translation>
        </message>
        <message>
            <source>Double-click a problem to go to its field</source>
            <translation>Kliknij problem dwukrotnie, aby przejść do jego pola</translation>
        </message>
        <message>
            <source>No project open.</source>
            <translation>Nie otwarto projektu.</translation>
        </message>
        <message>
            <source>No problems found.</source>
            <translation>Nie znaleziono problemów.</translation>
        </message>
        <message>
            <source>System %1</source>
            <translation>System %1</translation>
        </message>
        <message>
            <source>nav point %1</source>
            <translation>punkt nawigacyjny %1</translation>
        </message>
        <message>
            <source>nav point %1 (%2)</source>
            <translation>punkt nawigacyjny %1 (%2)</translation>
        </message>
        <message>
            <source>flight plan %1</source>
            <translation>plan lotu %1</translation>
        </message>
        <message>
            <source>Slot %1</source>
            <translation>Slot %1</translation>
        </message>
        <message>
            <source>map entry %1</source>
            <translation>pozycja mapy %1</translation>
        </message>
        <message>
            <source>no ship chosen</source>
            <translation>nie wybrano statku</translation>
        </message>
        <message>
            <source>points past the last slot (%1)</source>
            <translation>wskazuje poza ostatni slot (%1)</translation>
        </message>
        <message>
            <source>points at empty slot %1</source>
            <translation>wskazuje pusty slot %1</translation>
        </message>
        <message>
            <source>points past the last nav point (%1)</source>
            <translation>wskazuje poza ostatni punkt nawigacyjny (%1)</translation>
        </message>
        <message>
            <source>points at unused nav point %1</source>
            <translation>wskazuje nieużywany punkt nawigacyjny %1</translation>
        </message>
        <message>
            <source>no player ship chosen</source>
            <translation>nie wybrano statku gracza</translation>
        </message>
        <message>
            <source>ships of another side are listed but Wave is 0: they will not appear</source>
            <translation>podano statki innej strony, ale Wave wynosi 0: nie pojawią się</translation>
        </message>
        <message>
            <source>ship type %1 does not exist</source>
            <translation>typ statku %1 nie istnieje</translation>
        </message>
        <message>
            <source>ship type %1 (%2) is listed but no ship listed here has it</source>
            <translation>podano typ statku %1 (%2), ale żaden statek w tym punkcie nie jest tego typu</translation>
        </message>
        <message>
            <source>trigger action %1 is not in the profile's list</source>
            <translation>akcji wyzwalacza %1 nie ma na liście profilu</translation>
        </message>
        <message>
            <source>is its own wing leader</source>
            <translation>jest swoim własnym przywódcą skrzydła</translation>
        </message>
        <message>
            <source>is its own flight leader</source>
            <translation>jest swoim własnym dowódcą eskadry</translation>
        </message>
        <message>
            <source>wing leaders go round in a loop: %1</source>
            <translation>przywódcy skrzydła tworzą pętlę: %1</translation>
        </message>
        <message>
            <source>flight leaders go round in a loop: %1</source>
            <translation>dowódcy eskadry tworzą pętlę: %1</translation>
        </message>
        <message>
            <source>objective %1 is not in the profile's list</source>
            <translation>zadania %1 nie ma na liście profilu</translation>
        </message>
        <message>
            <source>branches to system 0, which is not played</source>
            <translation>prowadzi do systemu 0, w którym się nie gra</translation>
        </message>
        <message>
            <source>branches to system %1, past the last system (%2)</source>
            <translation>prowadzi do systemu %1, poza ostatni system (%2)</translation>
        </message>
        <message>
            <source>branches to system %1, which has no missions</source>
            <translation>prowadzi do systemu %1, który nie ma misji</translation>
        </message>
        <message numerus="yes">
            <source>%1 missions active but only %n have content</source>
            <translation>
                <numerusform>%1 aktywnych misji, ale tylko %n ma zawartość</numerusform>
                <numerusform>%1 aktywnych misji, ale tylko %n mają zawartość</numerusform>
                <numerusform>%1 aktywnych misji, ale tylko %n ma zawartość</numerusform>
            </translation>
        </message>
        <message>
            <source>command "%1" does not read: "%2" is an invalid integer</source>
            <translation>nie można odczytać polecenia "%1": "%2" nie jest poprawną liczbą całkowitą</translation>
        </message>
        <message>
            <source>command "%1" jumps to text %2, past the %3 active lines</source>
            <translation>polecenie "%1" skacze do tekstu %2, poza %3 aktywnych wierszy</translation>
        </message>
        <message>
            <source>the conversation is active but its line 0 is not</source>
            <translation>rozmowa jest aktywna, ale jej wiersz 0 nie</translation>
        </message>
        <message>
            <source>the navigation map shows nav point %1, past the last one (%2)</source>
            <translation>mapa nawigacyjna pokazuje punkt %1, poza ostatnim (%2)</translation>
        </message>
        <message>
            <source>the navigation map shows unused nav point %1</source>
            <translation>mapa nawigacyjna pokazuje nieużywany punkt nawigacyjny %1</translation>
        </message>
        <message>
            <source>%1, %2. Double-click one to go to its field.</source>
            <translation>%1, %2. Kliknij dwukrotnie, aby przejść do pola.</translation>
        </message>
        <message numerus="yes">
            <source>%n error(s)</source>
            <translation>
                <numerusform>%n błąd</numerusform>
                <numerusform>%n błędy</numerusform>
                <numerusform>%n błędów</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n warning(s)</source>
            <translation>
                <numerusform>%n ostrzeżenie</numerusform>
                <numerusform>%n ostrzeżenia</numerusform>
                <numerusform>%n ostrzeżeń</numerusform>
            </translation>
        </message>
        <message>
            <source>no route from system 1 reaches this system</source>
            <translation>żadna trasa z systemu 1 nie dociera do tego systemu</translation>
        </message>
        <message>
            <source>no route from system 1 reaches this system; it is branched to from %1</source>
            <translation>żadna trasa z systemu 1 nie dociera do tego systemu; prowadzą do niego gałęzie z: %1</translation>
        </message>
        <message>
            <source>a route that enters %1 never ends: no ending and no branch to -1 can be reached</source>
            <translation>trasa, która wejdzie w %1, nigdy się nie kończy: nie da się dojść do zakończenia ani do gałęzi -1</translation>
        </message>
        <message>
            <source>no route from system 1 reaches a winning ending (cutscene 64)</source>
            <translation>żadna trasa z systemu 1 nie dociera do zwycięskiego zakończenia (przerywnik 64)</translation>
        </message>
        <message>
            <source>no system has the winning cutscene 64: no route ends in a win</source>
            <translation>żaden system nie ma zwycięskiego przerywnika 64: żadna trasa nie kończy się zwycięstwem</translation>
        </message>
        <message>
            <source>success score %1 is more than the active missions can award (%2): the system can never be won</source>
            <translation>wynik sukcesu %1 przekracza to, co mogą dać aktywne misje (%2): systemu nigdy nie da się wygrać</translation>
        </message>
        <message>
            <source>medal score %1 is more than the mission can award (%2)</source>
            <translation>wynik medalu %1 przekracza to, co może dać misja (%2)</translation>
        </message>
        <message>
            <source>ship %1 is never given: the branch ends the game</source>
            <translation>statek %1 nigdy nie zostanie przydzielony: ta gałąź kończy grę</translation>
        </message>
    </context>
    <context>
        <name>slgui::Prompts</name>
        <message>
            <source>Open</source>
            <translation>Otwórz</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Odrzuć</translation>
        </message>
    </context>
    <context>
        <name>slgui::RouteNameDialog</name>
        <message>
            <source>Name Weypoint Trase</source>
            <translation>Name Weypoint Trase</translation>
        </message>
        <message>
            <source>Save mission ship info and mission info</source>
            <translation>Save mission ship info and mission info</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Anuluj</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Route name:</source>
            <translation>Nazwa trasy:</translation>
        </message>
    </context>
    <context>
        <name>slgui::RouteTemplatesDialog</name>
        <message>
            <source>Route Templates</source>
            <translation>Route Templates</translation>
        </message>
        <message>
            <source>Load route, mission ship info and mission info</source>
            <translation>Load route, mission ship info and mission info</translation>
        </message>
        <message>
            <source>Load route and mission ship info</source>
            <translation>Load route and mission ship info</translation>
        </message>
        <message>
            <source>Clear mission ship info and load only route</source>
            <translation>Clear mission ship info and load only route</translation>
        </message>
        <message>
            <source>Load only the route and keep the old mission info and mission ships info.</source>
            <translation>Load only the route and keep the old mission info and mission ships info.</translation>
        </message>
        <message>
            <source>&amp;Zastąp</source>
            <translation>&amp;Zastąp</translation>
        </message>
        <message>
            <source>Zamknij</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Nadpisz</source>
            <translation>Nadpisz</translation>
        </message>
    </context>
    <context>
        <name>slgui::RunGameDialog</name>
        <message>
            <source>Run game</source>
            <translation>Run game</translation>
        </message>
        <message>
            <source>Parametr</source>
            <translation>Parametr</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Run</translation>
        </message>
    </context>
    <context>
        <name>slgui::SettingsDialog</name>
        <message>
            <source>Ustawienia</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Język</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Kodowanie znaków</source>
            <translation>Kodowanie znaków</translation>
        </message>
        <message>
            <source>Wybierz język.</source>
            <translation>Wybierz język.</translation>
        </message>
    </context>
    <context>
        <name>slgui::ShipNameDialog</name>
        <message>
            <source>Name ship template</source>
            <translation>Name ship template</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Anuluj</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Template name:</source>
            <translation>Nazwa szablonu:</translation>
        </message>
    </context>
    <context>
        <name>slgui::ShipPage</name>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Ship type</source>
            <translation>Ship type</translation>
        </message>
        <message>
            <source>Pilot</source>
            <translation>Pilot</translation>
        </message>
        <message>
            <source>Side</source>
            <translation>Side</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>WingLeader</source>
            <translation>WingLeader</translation>
        </message>
        <message>
            <source>FlightLeader</source>
            <translation>FlightLeader</translation>
        </message>
        <message>
            <source>Placement</source>
            <translation>Położenie</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Formation</translation>
        </message>
        <message>
            <source>FormationSlot</source>
            <translation>FormationSlot</translation>
        </message>
        <message>
            <source>Other values</source>
            <translation>Inne wartości</translation>
        </message>
        <message>
            <source>Mission</source>
            <translation>Mission</translation>
        </message>
        <message>
            <source>MissionType</source>
            <translation>MissionType</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Target</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Character</translation>
        </message>
        <message>
            <source>AltShip</source>
            <translation>AltShip</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Paste ship slot</source>
            <translation>Wklejenie slotu statku</translation>
        </message>
        <message>
            <source>Delete ship slot</source>
            <translation>Usunięcie slotu statku</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Rozkaz</translation>
        </message>
        <message>
            <source>Szablony</source>
            <translation>Szablony</translation>
        </message>
        <message>
            <source>Slot %1</source>
            <translation>Slot %1</translation>
        </message>
    </context>
    <context>
        <name>slgui::ShipTemplatesDialog</name>
        <message>
            <source>Templates ships</source>
            <translation>Templates ships</translation>
        </message>
        <message>
            <source>&amp;Zastąp</source>
            <translation>&amp;Zastąp</translation>
        </message>
        <message>
            <source>Zamknij</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>slgui::TemplateCommands</name>
        <message>
            <source>Tools</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>Add route to template</source>
            <translation>Add route to template</translation>
        </message>
        <message>
            <source>Load route from template</source>
            <translation>Load route from template</translation>
        </message>
        <message>
            <source>Create new simple mission</source>
            <translation>Create new simple mission</translation>
        </message>
        <message>
            <source>Add nav point</source>
            <translation>Add nav point</translation>
        </message>
        <message>
            <source>Templates</source>
            <translation>Templates</translation>
        </message>
        <message>
            <source>Add to templates</source>
            <translation>Add to templates</translation>
        </message>
        <message>
            <source>Load from template</source>
            <translation>Load from template</translation>
        </message>
        <message>
            <source>A template name cannot hold "[", "]", "=" or a line break.</source>
            <translation>Nazwa szablonu nie może zawierać "[", "]", "=" ani końca wiersza.</translation>
        </message>
        <message>
            <source>Load route template</source>
            <translation>Wczytanie szablonu trasy</translation>
        </message>
        <message>
            <source>Apply ship template</source>
            <translation>Zastosowanie szablonu statku</translation>
        </message>
        <message>
            <source>The mission generator builds first-family missions only (Starlance 1 and its expansions); a second-family project cannot use it.</source>
            <translation>Generator misji tworzy tylko misje pierwszej rodziny gier (Starlance 1 i jego dodatki); projekt drugiej rodziny nie może z niego korzystać.</translation>
        </message>
        <message numerus="yes">
            <source>Every nav point of this mission is in use (%n at most).</source>
            <translation>
                <numerusform>Każdy punkt nawigacyjny tej misji jest zajęty (najwyżej %n).</numerusform>
                <numerusform>Każdy punkt nawigacyjny tej misji jest zajęty (najwyżej %n).</numerusform>
                <numerusform>Każdy punkt nawigacyjny tej misji jest zajęty (najwyżej %n).</numerusform>
            </translation>
        </message>
    </context>
</TS>

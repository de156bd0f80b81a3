<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
    <context>
        <name>ErrorText</name>
        <message>
            <source>"%1" is an invalid integer</source>
            <translation>"%1" is an invalid integer</translation>
        </message>
        <message>
            <source>List index out of bounds (%1)</source>
            <translation>List index out of bounds (%1)</translation>
        </message>
        <message numerus="yes">
            <source>List index out of bounds (%1): field %2 "%3" is missing; the line has %n field(s), %4 expected</source>
            <translation>
                <numerusform>List index out of bounds (%1): field %2 "%3" is missing; the line has %n field, %4 expected</numerusform>
                <numerusform>List index out of bounds (%1): field %2 "%3" is missing; the line has %n fields, %4 expected</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>List index out of bounds (%1): "%2" has %n number(s), %3 expected</source>
            <translation>
                <numerusform>List index out of bounds (%1): "%2" has %n number, %3 expected</numerusform>
                <numerusform>List index out of bounds (%1): "%2" has %n numbers, %3 expected</numerusform>
            </translation>
        </message>
        <message>
            <source>File not found.</source>
            <translation>File not found.</translation>
        </message>
        <message>
            <source>The file cannot be read: %1.</source>
            <translation>The file cannot be read: %1.</translation>
        </message>
        <message>
            <source>It is a directory, not a regular file.</source>
            <translation>It is a directory, not a regular file.</translation>
        </message>
        <message>
            <source>It is a FIFO, not a regular file.</source>
            <translation>It is a FIFO, not a regular file.</translation>
        </message>
        <message>
            <source>It is a device, not a regular file.</source>
            <translation>It is a device, not a regular file.</translation>
        </message>
        <message>
            <source>It is a socket, not a regular file.</source>
            <translation>It is a socket, not a regular file.</translation>
        </message>
        <message>
            <source>It is not a regular file.</source>
            <translation>It is not a regular file.</translation>
        </message>
        <message>
            <source>The file is too large (%1; files above %2 are refused, setting MaxFileSizeMB).</source>
            <translation>The file is too large (%1; files above %2 are refused, setting MaxFileSizeMB).</translation>
        </message>
        <message>
            <source>Not enough memory to read the file.</source>
            <translation>Not enough memory to read the file.</translation>
        </message>
        <message>
            <source>Not enough memory to read the file (%1).</source>
            <translation>Not enough memory to read the file (%1).</translation>
        </message>
        <message>
            <source>Not enough memory to load the project.</source>
            <translation>Not enough memory to load the project.</translation>
        </message>
        <message>
            <source>No game is chosen.</source>
            <translation>No game is chosen.</translation>
        </message>
        <message>
            <source>The game has no game profile.</source>
            <translation>The game has no game profile.</translation>
        </message>
        <message>
            <source>The game has no project template.</source>
            <translation>The game has no project template.</translation>
        </message>
        <message>
            <source>Cannot write "%1": %2</source>
            <translation>Cannot write "%1": %2</translation>
        </message>
        <message>
            <source>Cannot create the directory "%1": %2</source>
            <translation>Cannot create the directory "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>FieldNames</name>
        <message>
            <source>Nav point name</source>
            <translation>Nav point name</translation>
        </message>
        <message>
            <source>Wave</source>
            <translation>Wave</translation>
        </message>
        <message>
            <source>Nav point position</source>
            <translation>Nav point position</translation>
        </message>
        <message>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <source>Nav point ship type</source>
            <translation>Nav point ship type</translation>
        </message>
        <message>
            <source>Nav point ship</source>
            <translation>Nav point ship</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>Trigger</translation>
        </message>
        <message>
            <source>Trigger nav point</source>
            <translation>Trigger nav point</translation>
        </message>
        <message>
            <source>Flight plan text</source>
            <translation>Flight plan text</translation>
        </message>
        <message>
            <source>Objective</source>
            <translation>Objective</translation>
        </message>
        <message>
            <source>Objective target</source>
            <translation>Objective target</translation>
        </message>
        <message>
            <source>Initial nav point</source>
            <translation>Initial nav point</translation>
        </message>
        <message>
            <source>Carrier</source>
            <translation>Carrier</translation>
        </message>
        <message>
            <source>Mission unknown</source>
            <translation>Mission unknown</translation>
        </message>
        <message>
            <source>Player ship</source>
            <translation>Player ship</translation>
        </message>
        <message>
            <source>Convoy ship</source>
            <translation>Convoy ship</translation>
        </message>
        <message>
            <source>Take-off ship</source>
            <translation>Take-off ship</translation>
        </message>
        <message>
            <source>Landing ship</source>
            <translation>Landing ship</translation>
        </message>
        <message>
            <source>Wing name</source>
            <translation>Wing name</translation>
        </message>
        <message>
            <source>Ship type</source>
            <translation>Ship type</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Side</source>
            <translation>Side</translation>
        </message>
        <message>
            <source>Pilot</source>
            <translation>Pilot</translation>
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
            <source>Wing leader</source>
            <translation>Wing leader</translation>
        </message>
        <message>
            <source>Flight leader</source>
            <translation>Flight leader</translation>
        </message>
        <message>
            <source>Ship position</source>
            <translation>Ship position</translation>
        </message>
        <message>
            <source>Ship orientation</source>
            <translation>Ship orientation</translation>
        </message>
        <message>
            <source>Ship nav point</source>
            <translation>Ship nav point</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Formation</translation>
        </message>
        <message>
            <source>Formation slot</source>
            <translation>Formation slot</translation>
        </message>
        <message>
            <source>Unknown 1</source>
            <translation>Unknown 1</translation>
        </message>
        <message>
            <source>Unknown 3</source>
            <translation>Unknown 3</translation>
        </message>
        <message>
            <source>Unknown 4</source>
            <translation>Unknown 4</translation>
        </message>
        <message>
            <source>Unknown 5</source>
            <translation>Unknown 5</translation>
        </message>
        <message>
            <source>Ship target</source>
            <translation>Ship target</translation>
        </message>
        <message>
            <source>Ship name</source>
            <translation>Ship name</translation>
        </message>
        <message>
            <source>Alternate ship</source>
            <translation>Alternate ship</translation>
        </message>
        <message>
            <source>Ship type number</source>
            <translation>Ship type number</translation>
        </message>
        <message>
            <source>Character</source>
            <translation>Character</translation>
        </message>
        <message>
            <source>System name</source>
            <translation>System name</translation>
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
            <source>Missions active</source>
            <translation>Missions active</translation>
        </message>
        <message>
            <source>Success score</source>
            <translation>Success score</translation>
        </message>
        <message>
            <source>Success system</source>
            <translation>Success system</translation>
        </message>
        <message>
            <source>Success ship</source>
            <translation>Success ship</translation>
        </message>
        <message>
            <source>Failure system</source>
            <translation>Failure system</translation>
        </message>
        <message>
            <source>Failure ship</source>
            <translation>Failure ship</translation>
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
            <source>Background image</source>
            <translation>Background image</translation>
        </message>
        <message>
            <source>Background rotation</source>
            <translation>Background rotation</translation>
        </message>
        <message>
            <source>Medal</source>
            <translation>Medal</translation>
        </message>
        <message>
            <source>Medal score</source>
            <translation>Medal score</translation>
        </message>
        <message>
            <source>Flight path score</source>
            <translation>Flight path score</translation>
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
            <source>Text colour</source>
            <translation>Text colour</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Delay</translation>
        </message>
        <message>
            <source>Commands</source>
            <translation>Commands</translation>
        </message>
        <message>
            <source>Dialog text</source>
            <translation>Dialog text</translation>
        </message>
        <message>
            <source>Lip sync text</source>
            <translation>Lip sync text</translation>
        </message>
        <message>
            <source>Facial expressions</source>
            <translation>Facial expressions</translation>
        </message>
        <message>
            <source>Map label</source>
            <translation>Map label</translation>
        </message>
        <message>
            <source>%1 (nav %2)</source>
            <translation>%1 (nav %2)</translation>
        </message>
        <message>
            <source>Nav point unknown 1</source>
            <translation>Nav point unknown 1</translation>
        </message>
        <message>
            <source>Nav point unknown 2</source>
            <translation>Nav point unknown 2</translation>
        </message>
        <message>
            <source>Nav point unknowns</source>
            <translation>Nav point unknowns</translation>
        </message>
        <message>
            <source>Nav point ship class</source>
            <translation>Nav point ship class</translation>
        </message>
        <message>
            <source>Nav point ship type number</source>
            <translation>Nav point ship type number</translation>
        </message>
        <message>
            <source>Map unknown 1</source>
            <translation>Map unknown 1</translation>
        </message>
        <message>
            <source>Map position</source>
            <translation>Map position</translation>
        </message>
        <message>
            <source>Map unknowns</source>
            <translation>Map unknowns</translation>
        </message>
        <message>
            <source>Map enabled</source>
            <translation>Map enabled</translation>
        </message>
        <message>
            <source>Conversation active</source>
            <translation>Conversation active</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>-1 - Nic; Dla SL,VR1,VR2 : 0 - MIDGAME.V00; 1 - MIDGAME.V01; 2 - MIDGAME.V02; Jeżeli posiadamy VR1 to : 3 - MIDGAME.V03; 4 - MIDGAME.V04; 5  - MIDGAME.V05; Jeżeli posiadamy VR2 to : 6  - MIDGAME.V06; 7  - MIDGAME.V07; 8  - MIDGAME.V08; Tylko dla SL : 64 - zakończenie gry sukcesem; 65 - zakończenie gry porażką; Dla VR2 można tworzyć nowe pliki MIDGAME. Ich numeracja jest od 0 do 99. np MIDGAME.V10, MIDGAME.V56 itd.</source>
            <translation>-1 - none; for SL, VR1, VR2: 0 - MIDGAME.V00; 1 - MIDGAME.V01; 2 - MIDGAME.V02; with VR1 also: 3 - MIDGAME.V03; 4 - MIDGAME.V04; 5 - MIDGAME.V05; with VR2 also: 6 - MIDGAME.V06; 7 - MIDGAME.V07; 8 - MIDGAME.V08; SL only: 64 - the game ends in victory; 65 - the game ends in defeat. VR2 can have new MIDGAME files, numbered 0 to 99, e.g. MIDGAME.V10, MIDGAME.V56 and so on.</translation>
        </message>
        <message>
            <source>W którym punkcie nawigacyjnym zostanie zainicjowany statek gracza oraz skrzydłowi. Zawsze jest to punkt nawigacyjny 0 i tak pozostawić.</source>
            <translation>The nav point where the player's ship and the wingmen start. It is always nav point 0; leave it so.</translation>
        </message>
        <message>
            <source>Ilość aktywnych misji w danym systemie.</source>
            <translation>The number of active missions in the system.</translation>
        </message>
        <message>
            <source>Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.</source>
            <translation>When the last mission of the active system succeeds, the campaign goes on to this system.</translation>
        </message>
        <message>
            <source>Źle wykonane ostatnie zadanie z aktywnego systemu, to przejście do nowego systemu.</source>
            <translation>When the last mission of the active system fails, the campaign goes on to this system.</translation>
        </message>
        <message>
            <source>Prawidłowo wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.</source>
            <translation>When the last mission of the active system succeeds, this ship is available in the next system.</translation>
        </message>
        <message>
            <source>Żle wykonane ostatnie zadanie z aktywnego systemu, to w nowym systemie dostępny statek.</source>
            <translation>When the last mission of the active system fails, this ship is available in the next system.</translation>
        </message>
        <message>
            <source>Statek gracza.</source>
            <translation>The player's ship.</translation>
        </message>
        <message>
            <source>W polach typów statków podaj dokładnie te typy, które mają statki ustawione w polach Ship 1-10 tego punktu nawigacyjnego; nigdy typu statku gracza ani jego skrzydłowego. Statek innego typu pojawi się wtedy tylko na radarze. Statek eskortowany ustaw w polu Ship w punkcie startowym, a w dalszych punktach wpisz tylko jego typ, na przykład transportowiec Mule w punkcie 0 jako statek, a w punkcie 2 jako typ.</source>
            <translation>In the ship type boxes give exactly the types of the ships set in the boxes Ship 1-10 of this nav point; never the type of the player's ship or wingman. A ship of another type then shows only on the radar. Put an escorted ship into a Ship box at the start nav point and only its type at the later nav points, for example the Mule transport as a ship at nav point 0 and as a type at nav point 2.</translation>
        </message>
        <message>
            <source>Dostępne statki w wybranym punkcie nawigacyjnym. Do slotów „Ship1-10” nie dodajemy statku gracza oraz jego skrzydłowego.</source>
            <translation>The ships at the selected nav point. Do not put the player's ship or wingman into the boxes “Ship1-10”.</translation>
        </message>
        <message>
            <source>Rozkazy gracza: Patrol - przelot przez punkty nawigacyjne, cel to numer punktu; Escort - ochrona statku, cel to slot eskortowanego statku, a statki konwoju wpisz w polach Convoy ship; Attack - zniszczenie celu, cel to slot atakowanego statku; Rendezvous - spotkanie, cel to slot statku, z którym gracz się spotyka; Defend - obrona, cel to slot bronionego statku, na przykład lotniskowca Bastion.</source>
            <translation>The player's orders: Patrol - fly through the nav points, the target is a nav point number; Escort - protect a ship, the target is the escorted ship's slot and the convoy goes into the Convoy ship boxes; Attack - destroy the target, the target is the attacked ship's slot; Rendezvous - meet a ship, the target is its slot; Defend - protect a ship, the target is the defended ship's slot, for example the carrier Bastion.</translation>
        </message>
        <message>
            <source>Brak nazwy</source>
            <translation>No name</translation>
        </message>
        <message>
            <source>Jest to tak zwana „fala”. Jeśli w danym punkcie nawigacyjnym zostały ustawione jakieś wrogie statki (slot ship1 – ship10) to tu podajemy wartość 1. Oznacza to pierwszą falę. Jeśli pozostawimy 0, to wrogie statki nie pojawią się w punkcie nawigacyjnym. Takich fal można ustawić więcej 1,2,3 .itd. Więcej na ten temat w samouczku.</source>
            <translation>This is the “wave”. When enemy ships are set at this nav point (boxes ship1 - ship10), enter 1 here: the first wave. If you leave 0, the enemy ships will not appear at the nav point. More waves can be set: 1, 2, 3 and so on. The tutorial says more about it.</translation>
        </message>
        <message>
            <source>Położenie punktu nawigacyjnego (X,Y,Z) oraz jego zasięg – promień (Radius).</source>
            <translation>The position of the nav point (X, Y, Z) and its reach, the radius (Radius).</translation>
        </message>
        <message>
            <source>Wybierz strefę misji.  Kiedy wybierzemy 0, to w polu „Cel” ustawiamy cel następnego punktu nawigacyjnego do którego ma lecieć statek gracza. Wybierając 1, oznacza wybór głównego statku dowodzenia. Jest to powrót do bazy. W polu „Cel” z listy ustawiamy nasz główny statek dowodzenia.  Wybierając 2 lub 3 oznacza wybór statku przyjaznego. W polu „Cel” z listy wybieramy statek nam przyjazny (np. jakiś transportowiec do obrony lub eskorty).  Wybierając pozycję ostatnią 4 będzie to wybór  statku wroga. W polu „Cel” z listy wybieramy wrogi statek.</source>
            <translation>Choose the objective. With 0, “Target” is the next nav point the player's ship flies to. 1 chooses the command ship: the return to base; choose your command ship as “Target”. 2 or 3 choose a friendly ship: choose it as “Target” (for example a transport to defend or escort). The last entry, 4, chooses an enemy ship: choose the enemy ship as “Target”.</translation>
        </message>
        <message>
            <source>Druga planeta lub inny obiekt w tle: dla gry podstawowej z pierwszym dodatkiem wartości od -1 do 24, dla drugiego dodatku od -1 do 31. Większe wartości powodują błąd gry. Aby dodać kolejne, trzeba zmienić plik obrazów planet gry narzędziem pakującym.</source>
            <translation>A second planet or another object in the background: -1 to 24 for the base game with its first expansion, -1 to 31 for the second expansion. Larger values make the game report an error. Adding more needs the game's planet picture file changed with the packing tool.</translation>
        </message>
        <message>
            <source>Wybierz który statek jest przywódcą skrzydłowym.</source>
            <translation>Choose the ship that leads the wing.</translation>
        </message>
        <message>
            <source>Wybierz który statek jest dowódcą eskadry. Możesz podać inny statek np. transporter, krążownik itp. w innym przypadku ustaw taką samą wartość jak w polu „Przywódca skrzydłowy”.</source>
            <translation>Choose the ship that leads the squadron. It may be another ship, such as a transport or a cruiser; otherwise set the same value as “WingLeader”.</translation>
        </message>
        <message>
            <source>Ustaw prędkość. </source>
            <translation>Set the speed. </translation>
        </message>
        <message>
            <source>Ustawa z przodu nazwy kropkę (.) aby ukryć punkt nawigacyjny na ekranie radaru. Jeżeli na przykład pomiędzy punktem A i B ustawimy ukryty taki punkt, to lecąc z punktu A do B pomiędzy nim możemy napotkać wrogie myśliwce. Takie punkty też mogą być włączane lub wyłączane przez wyzwalacze.</source>
            <translation>Put a dot (.) in front of the name to hide the nav point on the radar screen. With such a hidden point between points A and B, for example, the player may meet enemy fighters on the way from A to B. Triggers can switch such points on and off.</translation>
        </message>
        <message>
            <source>Ustawa z przodu nazwy znak zapytania (?), aby utworzyć z punktu do którego będzie trzeba lecieć punkt nieznany. Taki punkt będzie miał na początku misji automatycznie zmienioną nazwę na UNKNOWN. Po odwiedzeniu tego punktu nawigacyjnego jego nazwa z UNKNOWN zostanie zmieniona.</source>
            <translation>Put a question mark (?) in front of the name to make a destination an unknown point. At the start of the mission it is renamed UNKNOWN; once the nav point is visited it gets its name back.</translation>
        </message>
        <message>
            <source>Misja %i</source>
            <translation>Mission %i</translation>
        </message>
        <message>
            <source>Misja %i Ustawienia</source>
            <translation>Mission %i Settings</translation>
        </message>
        <message>
            <source>Misja %i Statki</source>
            <translation>Mission %i Ships</translation>
        </message>
        <message>
            <source>Nieznana wartość Systemu = %i</source>
            <translation>Unknown system value = %i</translation>
        </message>
        <message>
            <source>Nieznana wartość misji = %i</source>
            <translation>Unknown mission value = %i</translation>
        </message>
        <message>
            <source>Nieznana wartość weypointu = %i</source>
            <translation>Unknown nav point value = %i</translation>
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
            <translation>A mission cannot be tested in "Veiled Raid 1" mode. Start the game another way.</translation>
        </message>
        <message>
            <source>Niemożna usunąć</source>
            <translation>Cannot be deleted</translation>
        </message>
        <message>
            <source>Tylko Starlance 1!</source>
            <translation>Starlance 1 only!</translation>
        </message>
        <message>
            <source>Zostaną zaimportowane tylko teksty z pliku tekstowego. UWAGA! Jeśli plik zawiera więcej linijek tekstowych niż element docelowy, to one zostaną dodane lub ucięte. Czy zaimportować plik?</source>
            <translation>Only the texts of the text file are imported. NOTE! If the file has more lines than the conversation, they are added or cut off. Import the file?</translation>
        </message>
        <message>
            <source>Brak pliku: %s</source>
            <translation>File missing: %s</translation>
        </message>
        <message>
            <source>Sprawź katalog:</source>
            <translation>Check the directory:</translation>
        </message>
        <message>
            <source>$T - godzina, $D - dzien,  $C - nick gracza, $L - ilość zestrzeleń przez drugiego skrzydłowego, $K - ilość zestrzeleń przez gracza, $R - stopień gracza, $N - imię gracza, $NEW_LINE - pisanie tekstu od nowej linii</source>
            <translation>$T - time, $D - day, $C - the player's call sign, $L - kills of the second wingman, $K - kills of the player, $R - the player's rank, $N - the player's name, $NEW_LINE - go on on a new line</translation>
        </message>
        <message>
            <source>Pozycja 0 w misji typu obrona (defend) oznacza obronę statku dowodzenia. Inna wartość (też w misji typu defend) utworzy punkty nawigacyjne i losuje statek do obrony. W innych misjach jest to ilość punktów nawigacyjnych.</source>
            <translation>In a defend mission, 0 means defending the command ship; another value (also in a defend mission) creates nav points and picks a ship to defend at random. In other missions it is the number of nav points.</translation>
        </message>
        <message>
            <source>Ilość wrogich atakow na obiekt. Stosowane w misjach "attack" i "defend".</source>
            <translation>The number of enemy attacks on the target. Used in "attack" and "defend" missions.</translation>
        </message>
        <message>
            <source>Czy skasować wybrane element?</source>
            <translation>Delete the selected item?</translation>
        </message>
        <message>
            <source>Taka nazwa już istnieje. Czy nadpisać?</source>
            <translation>This name exists already. Overwrite it?</translation>
        </message>
        <message>
            <source>Brak nazwy.</source>
            <translation>No name.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Help</source>
            <translation>Help</translation>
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
            <translation>nav point %1</translation>
        </message>
        <message>
            <source>nav point %1 (%2)</source>
            <translation>nav point %1 (%2)</translation>
        </message>
        <message>
            <source>flight plan %1</source>
            <translation>flight plan %1</translation>
        </message>
        <message>
            <source>Slot %1</source>
            <translation>Slot %1</translation>
        </message>
        <message>
            <source>map entry %1</source>
            <translation>map entry %1</translation>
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
            <translation>%1 cannot be saved as typed: %2.</translation>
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
            <translation>Import briefing</translation>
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
            <translation>Copy from &amp;system</translation>
        </message>
        <message>
            <source>Copy the briefing of &amp;mission</source>
            <translation>Copy the briefing of &amp;mission</translation>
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
            <translation>Test</translation>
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
            <translation>Scene</translation>
        </message>
        <message>
            <source>Scene settings for this conversation</source>
            <translation>Scene settings for this conversation</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Colour</translation>
        </message>
        <message>
            <source>Text colour</source>
            <translation>Text colour</translation>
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
            <translation>Wizard</translation>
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
            <translation>(no presets)</translation>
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
            <translation>Add conversations</translation>
        </message>
        <message>
            <source>Add line</source>
            <translation>Add line</translation>
        </message>
        <message>
            <source>Testuj - Odprawa przed misją</source>
            <translation>Test - Briefing before the mission</translation>
        </message>
        <message>
            <source>Testuj - Po wykonaniu zadania (Tylko źle wykonana misja)</source>
            <translation>Test - After the mission (failed mission only)</translation>
        </message>
        <message>
            <source>Testuj - Bar</source>
            <translation>Test - Bar</translation>
        </message>
        <message>
            <source>Testuj - Biuro pułkownika</source>
            <translation>Test - The colonel's office</translation>
        </message>
        <message>
            <source>Testuj - Hangar, Odznaczenie Brązową Gwiazdą</source>
            <translation>Test - Hangar, Bronze Star award</translation>
        </message>
        <message>
            <source>Testuj - Pogrzeb w przestrzeni wszystkich pilotów</source>
            <translation>Test - Space funeral of all pilots</translation>
        </message>
        <message>
            <source>Testuj - Pogrzeb w przestrzeni gracza</source>
            <translation>Test - Space funeral of the player</translation>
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
            <translation>Copy a conversation of another mission into the selected one</translation>
        </message>
        <message>
            <source>Import conversation…</source>
            <translation>Import conversation…</translation>
        </message>
        <message>
            <source>Copy the whole briefing of another mission into this mission</source>
            <translation>Copy the whole briefing of another mission into this mission</translation>
        </message>
        <message>
            <source>Import briefing…</source>
            <translation>Import briefing…</translation>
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
            <translation>%1 missions, %2</translation>
        </message>
        <message>
            <source>not reached</source>
            <translation>not reached</translation>
        </message>
        <message>
            <source>Campaign map: click a system to select it. Ctrl+wheel, + and - zoom; 0 fits the map to the window.</source>
            <translation>Campaign map: click a system to select it. Ctrl+wheel, + and - zoom; 0 fits the map to the window.</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>Fit to window</source>
            <translation>Fit to window</translation>
        </message>
        <message>
            <source>No route from system 1 reaches it.</source>
            <translation>No route from system 1 reaches it.</translation>
        </message>
        <message>
            <source>No route from system 1 reaches it (led to from %1).</source>
            <translation>No route from system 1 reaches it (led to from %1).</translation>
        </message>
        <message>
            <source>⟳ A route that comes here never ends: %1.</source>
            <translation>⟳ A route that comes here never ends: %1.</translation>
        </message>
        <message>
            <source>! Its success score %1 is above the %2 its missions can award: it is never won.</source>
            <translation>! Its success score %1 is above the %2 its missions can award: it is never won.</translation>
        </message>
        <message>
            <source>Its success ship is never given: that branch ends the game.</source>
            <translation>Its success ship is never given: that branch ends the game.</translation>
        </message>
        <message>
            <source>Its failure ship is never given: that branch ends the game.</source>
            <translation>Its failure ship is never given: that branch ends the game.</translation>
        </message>
        <message>
            <source>won</source>
            <translation>won</translation>
        </message>
        <message>
            <source>lost</source>
            <translation>lost</translation>
        </message>
        <message>
            <source>end</source>
            <translation>end</translation>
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
            <translation>Export camp xml</translation>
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
            <translation>Rename system...</translation>
        </message>
        <message>
            <source>Routes</source>
            <translation>Routes</translation>
        </message>
        <message>
            <source>won</source>
            <translation>won</translation>
        </message>
        <message>
            <source>lost</source>
            <translation>lost</translation>
        </message>
        <message>
            <source>end</source>
            <translation>end</translation>
        </message>
        <message numerus="yes">
            <source>(%n mission(s))</source>
            <translation>
                <numerusform>(%n mission)</numerusform>
                <numerusform>(%n missions)</numerusform>
            </translation>
        </message>
        <message>
            <source>No route from system 1 reaches an ending.</source>
            <translation>No route from system 1 reaches an ending.</translation>
        </message>
        <message>
            <source>more than %1 routes</source>
            <translation>more than %1 routes</translation>
        </message>
        <message numerus="yes">
            <source>%n route(s)</source>
            <translation>
                <numerusform>%n route</numerusform>
                <numerusform>%n routes</numerusform>
            </translation>
        </message>
        <message>
            <source>Choose a route to see it on the map.</source>
            <translation>Choose a route to see it on the map.</translation>
        </message>
        <message>
            <source>%1 from system 1 to an ending. Systems on the shortest: %2, on the longest: %3.</source>
            <translation>%1 from system 1 to an ending. Systems on the shortest: %2, on the longest: %3.</translation>
        </message>
    </context>
    <context>
        <name>slgui::CheckedTranslator</name>
        <message>
            <source>The language catalogue %1 is too large.</source>
            <translation>The language catalogue %1 is too large.</translation>
        </message>
        <message>
            <source>The language catalogue %1 is damaged at byte %2 (%3).</source>
            <translation>The language catalogue %1 is damaged at byte %2 (%3).</translation>
        </message>
        <message>
            <source>The language catalogue %1 cannot be loaded.</source>
            <translation>The language catalogue %1 cannot be loaded.</translation>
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
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Command entry "%1": %2</source>
            <translation>Command entry "%1": %2</translation>
        </message>
        <message>
            <source>Choose a command and a "Jump to text" entry first: every entry names the text it jumps to.</source>
            <translation>Choose a command and a "Jump to text" entry first: every entry names the text it jumps to.</translation>
        </message>
    </context>
    <context>
        <name>slgui::CompareWindow</name>
        <message>
            <source>Compare with %1</source>
            <translation>Compare with %1</translation>
        </message>
        <message>
            <source>Where</source>
            <translation>Where</translation>
        </message>
        <message>
            <source>Old value</source>
            <translation>Old value</translation>
        </message>
        <message>
            <source>New value</source>
            <translation>New value</translation>
        </message>
        <message>
            <source>Nothing to compare.</source>
            <translation>Nothing to compare.</translation>
        </message>
        <message>
            <source>The open project and %1 are the same.</source>
            <translation>The open project and %1 are the same.</translation>
        </message>
        <message>
            <source>%1 difference(s) from %2 to the open project. Double-click one to go to its field.</source>
            <translation>%1 difference(s) from %2 to the open project. Double-click one to go to its field.</translation>
        </message>
        <message>
            <source>Stored value: %1</source>
            <translation>Stored value: %1</translation>
        </message>
        <message>
            <source>Compare with the saved file</source>
            <translation>Compare with the saved file</translation>
        </message>
        <message>
            <source>The open project and the saved file are the same.</source>
            <translation>The open project and the saved file are the same.</translation>
        </message>
        <message>
            <source>%1 difference(s) from the saved file to the open project. Double-click one to go to its field.</source>
            <translation>%1 difference(s) from the saved file to the open project. Double-click one to go to its field.</translation>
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
            <translation>Import conversation</translation>
        </message>
        <message>
            <source>Copy from &amp;system</source>
            <translation>Copy from &amp;system</translation>
        </message>
        <message>
            <source>Copy from &amp;mission</source>
            <translation>Copy from &amp;mission</translation>
        </message>
        <message>
            <source>&amp;Conversation to copy</source>
            <translation>&amp;Conversation to copy</translation>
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
            <translation>Close</translation>
        </message>
        <message>
            <source>Eksportuj wszystkie dialogi (dialog_text.txt)</source>
            <translation>Export all dialogues (dialog_text.txt)</translation>
        </message>
        <message>
            <source>Importuj dialogi (dialog_text.txt)</source>
            <translation>Import dialogues (dialog_text.txt)</translation>
        </message>
        <message>
            <source>Resetuj</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Importuj</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Importuj wszystko</source>
            <translation>Import everything</translation>
        </message>
        <message>
            <source>Importuj i utnij</source>
            <translation>Import and cut</translation>
        </message>
        <message>
            <source>Import texts</source>
            <translation>Import texts</translation>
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
            <translation>The %1 document was not exported:
%2</translation>
        </message>
        <message>
            <source>

Written before it: %1.</source>
            <translation>

Written before it: %1.</translation>
        </message>
        <message>
            <source>%1 exported; the packing tool %2 is missing, nothing was packed.</source>
            <translation>%1 exported; the packing tool %2 is missing, nothing was packed.</translation>
        </message>
        <message>
            <source>%1 exported; packing tool started.</source>
            <translation>%1 exported; packing tool started.</translation>
        </message>
        <message>
            <source>%1 exported; the packing tool could not be started.</source>
            <translation>%1 exported; the packing tool could not be started.</translation>
        </message>
        <message>
            <source>Exported %1 into %2.</source>
            <translation>Exported %1 into %2.</translation>
        </message>
        <message numerus="yes">
            <source>The check finds %n error(s) in the project (the Problems panel lists them); the game may fail on them.

Test anyway?</source>
            <translation>
                <numerusform>The check finds %n error(s) in the project (the Problems panel lists them); the game may fail on them.

Test anyway?</numerusform>
                <numerusform>The check finds %n error(s) in the project (the Problems panel lists them); the game may fail on them.

Test anyway?</numerusform>
            </translation>
        </message>
        <message>
            <source>The game was not started: %1 is missing, so the game would run with old data.</source>
            <translation>The game was not started: %1 is missing, so the game would run with old data.</translation>
        </message>
        <message>
            <source>Test run stopped: %1 is missing.</source>
            <translation>Test run stopped: %1 is missing.</translation>
        </message>
        <message>
            <source>Game started in DOSBox.</source>
            <translation>Game started in DOSBox.</translation>
        </message>
        <message>
            <source>DOSBox could not be started.</source>
            <translation>DOSBox could not be started.</translation>
        </message>
        <message>
            <source>the packing tool %1 is missing</source>
            <translation>the packing tool %1 is missing</translation>
        </message>
        <message>
            <source>the packing tool %1 could not be started</source>
            <translation>the packing tool %1 could not be started</translation>
        </message>
        <message>
            <source>Packing started for each.</source>
            <translation>Packing started for each.</translation>
        </message>
        <message>
            <source>Nothing was packed: %1.</source>
            <translation>Nothing was packed: %1.</translation>
        </message>
        <message>
            <source>Packing started for %1 only: %2.</source>
            <translation>Packing started for %1 only: %2.</translation>
        </message>
        <message>
            <source>Choose a mission of a system (not the front entry of the system list) to test it.</source>
            <translation>Choose a mission of a system (not the front entry of the system list) to test it.</translation>
        </message>
        <message>
            <source>Waiting for the packing tool...</source>
            <translation>Waiting for the packing tool...</translation>
        </message>
        <message>
            <source>Test run dropped: another project was opened.</source>
            <translation>Test run dropped: another project was opened.</translation>
        </message>
        <message numerus="yes">
            <source>%n dialogue text file(s) written.</source>
            <translation>
                <numerusform>%n dialogue text file written.</numerusform>
                <numerusform>%n dialogue text files written.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>slgui::FindPanel</name>
        <message>
            <source>Find:</source>
            <translation>Find:</translation>
        </message>
        <message>
            <source>Regular expression</source>
            <translation>Regular expression</translation>
        </message>
        <message>
            <source>Match case</source>
            <translation>Match case</translation>
        </message>
        <message>
            <source>Whole words</source>
            <translation>Whole words</translation>
        </message>
        <message>
            <source>Replace with:</source>
            <translation>Replace with:</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Replace</translation>
        </message>
        <message>
            <source>Replace the selected match</source>
            <translation>Replace the selected match</translation>
        </message>
        <message>
            <source>Replace all</source>
            <translation>Replace all</translation>
        </message>
        <message>
            <source>Replace every match, as one undo step</source>
            <translation>Replace every match, as one undo step</translation>
        </message>
        <message>
            <source>Where</source>
            <translation>Where</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Double-click a match to go to its field</source>
            <translation>Double-click a match to go to its field</translation>
        </message>
        <message>
            <source>The search cannot be used: %1</source>
            <translation>The search cannot be used: %1</translation>
        </message>
        <message>
            <source>No project open.</source>
            <translation>No project open.</translation>
        </message>
        <message>
            <source>Type what to find.</source>
            <translation>Type what to find.</translation>
        </message>
        <message>
            <source>Nothing found.</source>
            <translation>Nothing found.</translation>
        </message>
        <message>
            <source>%1 match(es). Double-click one to go to its field.</source>
            <translation>%1 match(es). Double-click one to go to its field.</translation>
        </message>
        <message>
            <source>Nothing was replaced: these fields cannot take the new text:
%1</source>
            <translation>Nothing was replaced: these fields cannot take the new text:
%1</translation>
        </message>
        <message>
            <source>Select the match to replace.</source>
            <translation>Select the match to replace.</translation>
        </message>
        <message>
            <source>Searching...</source>
            <translation>Searching...</translation>
        </message>
        <message>
            <source>The search stopped after %1 s: %2 match(es) until then. Make the search more specific.</source>
            <translation>The search stopped after %1 s: %2 match(es) until then. Make the search more specific.</translation>
        </message>
        <message>
            <source>The search stopped after %1 matches. Make the search more specific.</source>
            <translation>The search stopped after %1 matches. Make the search more specific.</translation>
        </message>
        <message>
            <source>Nothing was replaced: the search stopped after %1 s. Make the search more specific.</source>
            <translation>Nothing was replaced: the search stopped after %1 s. Make the search more specific.</translation>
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
            <translation>Mission type</translation>
        </message>
        <message>
            <source>Statek gracz</source>
            <translation>Player ship</translation>
        </message>
        <message>
            <source>Skrzydłowy</source>
            <translation>Wingman</translation>
        </message>
        <message>
            <source>Ilość punktów nawigacyjnych</source>
            <translation>Number of nav points</translation>
        </message>
        <message>
            <source>Fale</source>
            <translation>Waves</translation>
        </message>
        <message>
            <source>Dodatkowy skrzydłowy</source>
            <translation>Extra wingmen</translation>
        </message>
        <message>
            <source>Dodaj losowe asteroidy.</source>
            <translation>Add random asteroids.</translation>
        </message>
        <message>
            <source>Dodaj losowe pola minowe</source>
            <translation>Add random minefields</translation>
        </message>
        <message>
            <source>Escort, Defend, Rendev</source>
            <translation>Escort, Defend, Rendezvous</translation>
        </message>
        <message>
            <source>Enemy ship</source>
            <translation>Enemy ship</translation>
        </message>
        <message>
            <source>Statki</source>
            <translation>Ships</translation>
        </message>
        <message>
            <source>Używaj skryptu lua do generowania misji.</source>
            <translation>Use a lua script to generate the mission.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>The mission was not generated: %1</source>
            <translation>The mission was not generated: %1</translation>
        </message>
        <message>
            <source>Generate mission</source>
            <translation>Generate mission</translation>
        </message>
        <message>
            <source>Nav %1</source>
            <translation>Nav %1</translation>
        </message>
        <message>
            <source>Enemy ships, wave %1</source>
            <translation>Enemy ships, wave %1</translation>
        </message>
        <message>
            <source>(random)</source>
            <translation>(random)</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(none)</translation>
        </message>
    </context>
    <context>
        <name>slgui::GuardedApplication</name>
        <message>
            <source>Not enough memory for that; the project is as it was before.</source>
            <translation>Not enough memory for that; the project is as it was before.</translation>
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
            <translation>Campaigns</translation>
        </message>
        <message>
            <source>Briefing</source>
            <translation>Briefing</translation>
        </message>
        <message>
            <source>Opcje</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>EXE</source>
            <translation>EXE</translation>
        </message>
        <message>
            <source>Recovery copy not written: %1</source>
            <translation>Recovery copy not written: %1</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>New...</source>
            <translation>New...</translation>
        </message>
        <message>
            <source>Open...</source>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Save as...</source>
            <translation>Save as...</translation>
        </message>
        <message>
            <source>Test mission</source>
            <translation>Test mission</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>Problems</source>
            <translation>Problems</translation>
        </message>
        <message>
            <source>Problems (%1)</source>
            <translation>Problems (%1)</translation>
        </message>
        <message>
            <source>Nav map</source>
            <translation>Nav map</translation>
        </message>
        <message>
            <source>(not saved yet)</source>
            <translation>(not saved yet)</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>Saved %1</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Save changes to %1?</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Toolbar</translation>
        </message>
        <message>
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <source>New project</source>
            <translation>New project</translation>
        </message>
        <message>
            <source>Open ini module</source>
            <translation>Open ini module</translation>
        </message>
        <message>
            <source>Open project</source>
            <translation>Open project</translation>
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
            <translation>Export and test</translation>
        </message>
        <message>
            <source>Eksportuj wszystko</source>
            <translation>Export everything</translation>
        </message>
        <message>
            <source>Eksoprtuj MODULE.*</source>
            <translation>Export MODULE.*</translation>
        </message>
        <message>
            <source>Eksportuj BRIEFING.*</source>
            <translation>Export BRIEFING.*</translation>
        </message>
        <message>
            <source>Eksportuj CAMP.*</source>
            <translation>Export CAMP.*</translation>
        </message>
        <message>
            <source>Eksportuj i testuj MODULE.*</source>
            <translation>Export and test MODULE.*</translation>
        </message>
        <message>
            <source>Eksportuj wszystko i testuj</source>
            <translation>Export everything and test</translation>
        </message>
        <message>
            <source>Eksportuj wszystkie dialogi do plikow tekstowych</source>
            <translation>Export all dialogues to text files</translation>
        </message>
        <message>
            <source>Save Lang</source>
            <translation>Save Lang</translation>
        </message>
        <message>
            <source>Save captions for translation</source>
            <translation>Save captions for translation</translation>
        </message>
        <message>
            <source>Importuj</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Settings of the game executable</source>
            <translation>Settings of the game executable</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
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

A mission, campaign and briefing editor for Starlance.
Written by the Starlance editor team.</translation>
        </message>
        <message>
            <source>Not enough memory to load the project.</source>
            <translation>Not enough memory to load the project.</translation>
        </message>
        <message>
            <source>%1

This project is for %2; open it with that game?</source>
            <translation>%1

This project is for %2; open it with that game?</translation>
        </message>
        <message>
            <source>Opened %1</source>
            <translation>Opened %1</translation>
        </message>
        <message>
            <source>The game profile asks for more than the editor can hold; these limits were reduced:
%1</source>
            <translation>The game profile asks for more than the editor can hold; these limits were reduced:
%1</translation>
        </message>
        <message>
            <source>Resetuj</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Resetuj misje</source>
            <translation>Reset mission</translation>
        </message>
        <message>
            <source>Usuń informacje o misji</source>
            <translation>Delete the mission info</translation>
        </message>
        <message>
            <source>Usuń misję i odprawę</source>
            <translation>Delete the mission and its briefing</translation>
        </message>
        <message>
            <source>Usuń tylko misje</source>
            <translation>Delete the mission only</translation>
        </message>
        <message>
            <source>Usuń tylko odprawę</source>
            <translation>Delete the briefing only</translation>
        </message>
        <message>
            <source>Mission reset</source>
            <translation>Mission reset</translation>
        </message>
        <message>
            <source>No game of the game table can open %1.</source>
            <translation>No game of the game table can open %1.</translation>
        </message>
        <message>
            <source>a project that was never saved</source>
            <translation>a project that was never saved</translation>
        </message>
        <message>
            <source>Captions written to %1</source>
            <translation>Captions written to %1</translation>
        </message>
        <message>
            <source> [read-only]</source>
            <translation> [read-only]</translation>
        </message>
        <message>
            <source>The project file was changed by another program. Your unsaved edits are kept; saving will ask before it overwrites the file.</source>
            <translation>The project file was changed by another program. Your unsaved edits are kept; saving will ask before it overwrites the file.</translation>
        </message>
        <message>
            <source>Reload from disk</source>
            <translation>Reload from disk</translation>
        </message>
        <message>
            <source>Read-only: another editor has %1 open. Nothing was changed; Save as keeps your work in another file.</source>
            <translation>Read-only: another editor has %1 open. Nothing was changed; Save as keeps your work in another file.</translation>
        </message>
        <message>
            <source>%1 could not be locked against a second editor.</source>
            <translation>%1 could not be locked against a second editor.</translation>
        </message>
        <message>
            <source>Project in use</source>
            <translation>Project in use</translation>
        </message>
        <message>
            <source>%1 is open in another editor</source>
            <translation>%1 is open in another editor</translation>
        </message>
        <message>
            <source>an unknown host</source>
            <translation>an unknown host</translation>
        </message>
        <message>
            <source>Open read-only</source>
            <translation>Open read-only</translation>
        </message>
        <message>
            <source>Not saved: another editor has %1 open. Use Save as to keep your work in another file.</source>
            <translation>Not saved: another editor has %1 open. Use Save as to keep your work in another file.</translation>
        </message>
        <message>
            <source>%1 is open in another editor (process %2 on %3); it was not overwritten.</source>
            <translation>%1 is open in another editor (process %2 on %3); it was not overwritten.</translation>
        </message>
        <message>
            <source>File changed</source>
            <translation>File changed</translation>
        </message>
        <message>
            <source>%1 was changed by another program</source>
            <translation>%1 was changed by another program</translation>
        </message>
        <message>
            <source>%1 changed on disk since it was opened or saved here. Overwrite it with this editor's project, save this project under another name, or cancel.</source>
            <translation>%1 changed on disk since it was opened or saved here. Overwrite it with this editor's project, save this project under another name, or cancel.</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Overwrite</translation>
        </message>
        <message>
            <source>%1 was changed by another program. Load it again? (Undo brings back what the editor shows now.)</source>
            <translation>%1 was changed by another program. Load it again? (Undo brings back what the editor shows now.)</translation>
        </message>
        <message>
            <source>Reloaded %1</source>
            <translation>Reloaded %1</translation>
        </message>
        <message numerus="yes">
            <source>%n recovery note(s) could not be read; they were moved to %1 and will not be offered again.</source>
            <translation>
                <numerusform>%n recovery note(s) could not be read; they were moved to %1 and will not be offered again.</numerusform>
                <numerusform>%n recovery note(s) could not be read; they were moved to %1 and will not be offered again.</numerusform>
            </translation>
        </message>
        <message>
            <source>Not moved: %1</source>
            <translation>Not moved: %1</translation>
        </message>
        <message>
            <source>%1: its recovery copy %2 is missing.</source>
            <translation>%1: its recovery copy %2 is missing.</translation>
        </message>
        <message>
            <source>%1: game %2 is not in the game table; the copy was moved to %3.</source>
            <translation>%1: game %2 is not in the game table; the copy was moved to %3.</translation>
        </message>
        <message>
            <source>These recovery copies cannot be opened:</source>
            <translation>These recovery copies cannot be opened:</translation>
        </message>
        <message>
            <source>%1 (%2, %3)</source>
            <translation>%1 (%2, %3)</translation>
        </message>
        <message>
            <source>The editor stopped before these projects were saved. Open a recovered copy, or discard the copies you do not need; the others are offered again at the next start.</source>
            <translation>The editor stopped before these projects were saved. Open a recovered copy, or discard the copies you do not need; the others are offered again at the next start.</translation>
        </message>
        <message>
            <source>The recovery copy was moved to %1</source>
            <translation>The recovery copy was moved to %1</translation>
        </message>
        <message>
            <source>System or Symulator\Campagin : Not used\Briefing : Other dialog</source>
            <translation>System or Simulator\Campaign: Not used\Briefing: Other dialog</translation>
        </message>
        <message>
            <source>Undo %1</source>
            <translation>Undo %1</translation>
        </message>
        <message>
            <source>Redo %1</source>
            <translation>Redo %1</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Find...</source>
            <translation>Find...</translation>
        </message>
        <message>
            <source>Replace...</source>
            <translation>Replace...</translation>
        </message>
        <message>
            <source>Compare with saved file</source>
            <translation>Compare with saved file</translation>
        </message>
        <message>
            <source>Compare with...</source>
            <translation>Compare with...</translation>
        </message>
        <message>
            <source>The project has not been saved to a file yet.</source>
            <translation>The project has not been saved to a file yet.</translation>
        </message>
        <message>
            <source>Compare with</source>
            <translation>Compare with</translation>
        </message>
        <message>
            <source>Projects (*.ini)</source>
            <translation>Projects (*.ini)</translation>
        </message>
        <message>
            <source>Open &amp;Recent</source>
            <translation>Open &amp;Recent</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Keyboard shortcuts</translation>
        </message>
        <message>
            <source>Read me</source>
            <translation>Read me</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Untitled</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(none)</translation>
        </message>
        <message>
            <source>Clear the list</source>
            <translation>Clear the list</translation>
        </message>
        <message>
            <source>%1 is no longer there; it was taken off the recent projects.</source>
            <translation>%1 is no longer there; it was taken off the recent projects.</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Command</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Keys</translation>
        </message>
        <message>
            <source>No program to show %1 was found.</source>
            <translation>No program to show %1 was found.</translation>
        </message>
        <message>
            <source>The README is not installed with this copy of the editor.</source>
            <translation>The README is not installed with this copy of the editor.</translation>
        </message>
        <message>
            <source>Test mission</source>
            <comment>File menu</comment>
            <translation>Test mission</translation>
        </message>
        <message>
            <source>Mission to reset: %1, %2</source>
            <translation>Mission to reset: %1, %2</translation>
        </message>
        <message>
            <source>Rename system...</source>
            <translation>Rename system...</translation>
        </message>
        <message>
            <source>Rename system</source>
            <translation>Rename system</translation>
        </message>
        <message>
            <source>New name of system %1:</source>
            <translation>New name of system %1:</translation>
        </message>
        <message>
            <source>The system was not renamed: %1.</source>
            <translation>The system was not renamed: %1.</translation>
        </message>
        <message>
            <source>System %1 is now "%2".</source>
            <translation>System %1 is now "%2".</translation>
        </message>
        <message>
            <source>(read-only)</source>
            <translation>(read-only)</translation>
        </message>
        <message>
            <source>The editor cannot start without a program directory it can write to.

%1.</source>
            <translation>The editor cannot start without a program directory it can write to.

%1.</translation>
        </message>
        <message>
            <source>There is no game %1 in the game table; --game takes %2.</source>
            <translation>There is no game %1 in the game table; --game takes %2.</translation>
        </message>
        <message>
            <source>%1 is held by the editor of process %2 on %3.</source>
            <translation>%1 is held by the editor of process %2 on %3.</translation>
        </message>
        <message>
            <source>%1 is held by another editor: its lock %2 cannot be read, so its owner cannot be told.</source>
            <translation>%1 is held by another editor: its lock %2 cannot be read, so its owner cannot be told.</translation>
        </message>
        <message>
            <source>Open it read-only (no edits, no saves; Save as works), or cancel.</source>
            <translation>Open it read-only (no edits, no saves; Save as works), or cancel.</translation>
        </message>
        <message>
            <source>%1 is held by another editor whose lock cannot be read; it was not overwritten.</source>
            <translation>%1 is held by another editor whose lock cannot be read; it was not overwritten.</translation>
        </message>
        <message>
            <source>Save changes to the new project?</source>
            <translation>Save changes to the new project?</translation>
        </message>
        <message>
            <source>Save project</source>
            <comment>file dialog title</comment>
            <translation>Save project</translation>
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
            <translation>Import briefing room</translation>
        </message>
        <message>
            <source>Import ships</source>
            <translation>Import ships</translation>
        </message>
        <message>
            <source>Import mission</source>
            <translation>Import mission</translation>
        </message>
        <message>
            <source>Copy from &amp;system</source>
            <translation>Copy from &amp;system</translation>
        </message>
        <message>
            <source>Copy from &amp;mission</source>
            <translation>Copy from &amp;mission</translation>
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
            <translation>Export everything and start the selected mission in the game (F9)</translation>
        </message>
        <message>
            <source>Wybierz</source>
            <translation>Choose</translation>
        </message>
        <message>
            <source>Not used!</source>
            <translation>Not used!</translation>
        </message>
        <message>
            <source>Symulator</source>
            <translation>Simulator</translation>
        </message>
    </context>
    <context>
        <name>slgui::NavMapPanel</name>
        <message>
            <source>View:</source>
            <translation>View:</translation>
        </message>
        <message>
            <source>X–Y (front)</source>
            <translation>X–Y (front)</translation>
        </message>
        <message>
            <source>X–Z (top)</source>
            <translation>X–Z (top)</translation>
        </message>
        <message>
            <source>Y–Z (side)</source>
            <translation>Y–Z (side)</translation>
        </message>
        <message>
            <source>Fit</source>
            <translation>Fit</translation>
        </message>
        <message>
            <source>Show the whole mission</source>
            <translation>Show the whole mission</translation>
        </message>
        <message>
            <source>Drag to move (Shift: no snap), wheel to zoom</source>
            <translation>Drag to move (Shift: no snap), wheel to zoom</translation>
        </message>
    </context>
    <context>
        <name>slgui::NavMapView</name>
        <message>
            <source>%1 (nav point %2)
Centre %3, %4, %5 · radius %6 · wave %7</source>
            <translation>%1 (nav point %2)
Centre %3, %4, %5 · radius %6 · wave %7</translation>
        </message>
        <message numerus="yes">
            <source>%n ship(s) listed</source>
            <translation>
                <numerusform>%n ship(s) listed</numerusform>
                <numerusform>%n ship(s) listed</numerusform>
            </translation>
        </message>
        <message>
            <source>Move nav point</source>
            <translation>Move nav point</translation>
        </message>
        <message>
            <source>%L1 units</source>
            <translation>%L1 units</translation>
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
            <translation>Move up</translation>
        </message>
        <message>
            <source>Przesuń na dół</source>
            <translation>Move down</translation>
        </message>
        <message>
            <source>Weypoint name</source>
            <translation>Waypoint name</translation>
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
            <translation>Ship types available at the nav point</translation>
        </message>
        <message>
            <source>Ship type %1</source>
            <translation>Ship type %1</translation>
        </message>
        <message>
            <source>Ships avaible in nav point</source>
            <translation>Ships available at the nav point</translation>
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
            <translation>Flight plan</translation>
        </message>
        <message>
            <source>Add text</source>
            <translation>Add text</translation>
        </message>
        <message>
            <source>Insert a standard map description</source>
            <translation>Insert a standard map description</translation>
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
            <translation>Paste nav point</translation>
        </message>
        <message>
            <source>Delete nav point</source>
            <translation>Delete nav point</translation>
        </message>
        <message>
            <source>Move nav point up</source>
            <translation>Move nav point up</translation>
        </message>
        <message>
            <source>Move nav point down</source>
            <translation>Move nav point down</translation>
        </message>
        <message>
            <source>Delete trigger</source>
            <translation>Delete trigger</translation>
        </message>
        <message>
            <source>Paint</source>
            <translation>Paint</translation>
        </message>
        <message>
            <source>Narzędzia</source>
            <translation>Tools</translation>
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
            <translation>Game</translation>
        </message>
    </context>
    <context>
        <name>slgui::OpenProjectDialog</name>
        <message>
            <source>Gra</source>
            <translation>Game</translation>
        </message>
        <message>
            <source>Typ gry</source>
            <translation>Game type</translation>
        </message>
        <message>
            <source>Project file (*.ini)</source>
            <translation>Project file (*.ini)</translation>
        </message>
        <message>
            <source>Plik</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Kodowanie znaków</source>
            <translation>Character encoding</translation>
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
            <translation>Options</translation>
        </message>
    </context>
    <context>
        <name>slgui::ProblemsPanel</name>
        <message>
            <source>Where</source>
            <translation>Where</translation>
        </message>
        <message>
            <source>Problem</source>
            <translation>Problem</translation>
        </message>
        <message>
            <source>Double-click a problem to go to its field</source>
            <translation>Double-click a problem to go to its field</translation>
        </message>
        <message>
            <source>No project open.</source>
            <translation>No project open.</translation>
        </message>
        <message>
            <source>No problems found.</source>
            <translation>No problems found.</translation>
        </message>
        <message>
            <source>System %1</source>
            <translation>System %1</translation>
        </message>
        <message>
            <source>nav point %1</source>
            <translation>nav point %1</translation>
        </message>
        <message>
            <source>nav point %1 (%2)</source>
            <translation>nav point %1 (%2)</translation>
        </message>
        <message>
            <source>flight plan %1</source>
            <translation>flight plan %1</translation>
        </message>
        <message>
            <source>Slot %1</source>
            <translation>Slot %1</translation>
        </message>
        <message>
            <source>map entry %1</source>
            <translation>map entry %1</translation>
        </message>
        <message>
            <source>no ship chosen</source>
            <translation>no ship chosen</translation>
        </message>
        <message>
            <source>points past the last slot (%1)</source>
            <translation>points past the last slot (%1)</translation>
        </message>
        <message>
            <source>points at empty slot %1</source>
            <translation>points at empty slot %1</translation>
        </message>
        <message>
            <source>points past the last nav point (%1)</source>
            <translation>points past the last nav point (%1)</translation>
        </message>
        <message>
            <source>points at unused nav point %1</source>
            <translation>points at unused nav point %1</translation>
        </message>
        <message>
            <source>no player ship chosen</source>
            <translation>no player ship chosen</translation>
        </message>
        <message>
            <source>ships of another side are listed but Wave is 0: they will not appear</source>
            <translation>ships of another side are listed but Wave is 0: they will not appear</translation>
        </message>
        <message>
            <source>ship type %1 does not exist</source>
            <translation>ship type %1 does not exist</translation>
        </message>
        <message>
            <source>ship type %1 (%2) is listed but no ship listed here has it</source>
            <translation>ship type %1 (%2) is listed but no ship listed here has it</translation>
        </message>
        <message>
            <source>trigger action %1 is not in the profile's list</source>
            <translation>trigger action %1 is not in the profile's list</translation>
        </message>
        <message>
            <source>is its own wing leader</source>
            <translation>is its own wing leader</translation>
        </message>
        <message>
            <source>is its own flight leader</source>
            <translation>is its own flight leader</translation>
        </message>
        <message>
            <source>wing leaders go round in a loop: %1</source>
            <translation>wing leaders go round in a loop: %1</translation>
        </message>
        <message>
            <source>flight leaders go round in a loop: %1</source>
            <translation>flight leaders go round in a loop: %1</translation>
        </message>
        <message>
            <source>objective %1 is not in the profile's list</source>
            <translation>objective %1 is not in the profile's list</translation>
        </message>
        <message>
            <source>branches to system 0, which is not played</source>
            <translation>branches to system 0, which is not played</translation>
        </message>
        <message>
            <source>branches to system %1, past the last system (%2)</source>
            <translation>branches to system %1, past the last system (%2)</translation>
        </message>
        <message>
            <source>branches to system %1, which has no missions</source>
            <translation>branches to system %1, which has no missions</translation>
        </message>
        <message numerus="yes">
            <source>%1 missions active but only %n have content</source>
            <translation>
                <numerusform>%1 missions active but only %n has content</numerusform>
                <numerusform>%1 missions active but only %n have content</numerusform>
            </translation>
        </message>
        <message>
            <source>command "%1" does not read: "%2" is an invalid integer</source>
            <translation>command "%1" does not read: "%2" is an invalid integer</translation>
        </message>
        <message>
            <source>command "%1" jumps to text %2, past the %3 active lines</source>
            <translation>command "%1" jumps to text %2, past the %3 active lines</translation>
        </message>
        <message>
            <source>the conversation is active but its line 0 is not</source>
            <translation>the conversation is active but its line 0 is not</translation>
        </message>
        <message>
            <source>the navigation map shows nav point %1, past the last one (%2)</source>
            <translation>the navigation map shows nav point %1, past the last one (%2)</translation>
        </message>
        <message>
            <source>the navigation map shows unused nav point %1</source>
            <translation>the navigation map shows unused nav point %1</translation>
        </message>
        <message>
            <source>%1, %2. Double-click one to go to its field.</source>
            <translation>%1, %2. Double-click one to go to its field.</translation>
        </message>
        <message numerus="yes">
            <source>%n error(s)</source>
            <translation>
                <numerusform>%n error</numerusform>
                <numerusform>%n errors</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n warning(s)</source>
            <translation>
                <numerusform>%n warning</numerusform>
                <numerusform>%n warnings</numerusform>
            </translation>
        </message>
        <message>
            <source>no route from system 1 reaches this system</source>
            <translation>no route from system 1 reaches this system</translation>
        </message>
        <message>
            <source>no route from system 1 reaches this system; it is branched to from %1</source>
            <translation>no route from system 1 reaches this system; it is branched to from %1</translation>
        </message>
        <message>
            <source>a route that enters %1 never ends: no ending and no branch to -1 can be reached</source>
            <translation>a route that enters %1 never ends: no ending and no branch to -1 can be reached</translation>
        </message>
        <message>
            <source>no route from system 1 reaches a winning ending (cutscene 64)</source>
            <translation>no route from system 1 reaches a winning ending (cutscene 64)</translation>
        </message>
        <message>
            <source>no system has the winning cutscene 64: no route ends in a win</source>
            <translation>no system has the winning cutscene 64: no route ends in a win</translation>
        </message>
        <message>
            <source>success score %1 is more than the active missions can award (%2): the system can never be won</source>
            <translation>success score %1 is more than the active missions can award (%2): the system can never be won</translation>
        </message>
        <message>
            <source>medal score %1 is more than the mission can award (%2)</source>
            <translation>medal score %1 is more than the mission can award (%2)</translation>
        </message>
        <message>
            <source>ship %1 is never given: the branch ends the game</source>
            <translation>ship %1 is never given: the branch ends the game</translation>
        </message>
    </context>
    <context>
        <name>slgui::Prompts</name>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Discard</translation>
        </message>
    </context>
    <context>
        <name>slgui::RouteNameDialog</name>
        <message>
            <source>Name Weypoint Trase</source>
            <translation>Name the route</translation>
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
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Route name:</source>
            <translation>Route name:</translation>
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
            <translation>&amp;Replace</translation>
        </message>
        <message>
            <source>Zamknij</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Nadpisz</source>
            <translation>Overwrite</translation>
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
            <translation>Parameter</translation>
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
            <translation>Settings</translation>
        </message>
        <message>
            <source>Język</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Kodowanie znaków</source>
            <translation>Character encoding</translation>
        </message>
        <message>
            <source>Wybierz język.</source>
            <translation>Choose a language first.</translation>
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
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Template name:</source>
            <translation>Template name:</translation>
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
            <translation>Placement</translation>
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
            <translation>Other values</translation>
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
            <translation>Paste ship slot</translation>
        </message>
        <message>
            <source>Delete ship slot</source>
            <translation>Delete ship slot</translation>
        </message>
        <message>
            <source>Order</source>
            <translation>Order</translation>
        </message>
        <message>
            <source>Szablony</source>
            <translation>Templates</translation>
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
            <translation>Ship templates</translation>
        </message>
        <message>
            <source>&amp;Zastąp</source>
            <translation>&amp;Replace</translation>
        </message>
        <message>
            <source>Zamknij</source>
            <translation>Close</translation>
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
            <translation>A template name cannot hold "[", "]", "=" or a line break.</translation>
        </message>
        <message>
            <source>Load route template</source>
            <translation>Load route template</translation>
        </message>
        <message>
            <source>Apply ship template</source>
            <translation>Apply ship template</translation>
        </message>
        <message>
            <source>The mission generator builds first-family missions only (Starlance 1 and its expansions); a second-family project cannot use it.</source>
            <translation>The mission generator builds first-family missions only (Starlance 1 and its expansions); a second-family project cannot use it.</translation>
        </message>
        <message numerus="yes">
            <source>Every nav point of this mission is in use (%n at most).</source>
            <translation>
                <numerusform>Every nav point of this mission is in use (%n at most).</numerusform>
                <numerusform>Every nav point of this mission is in use (%n at most).</numerusform>
            </translation>
        </message>
    </context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>SafeSave</name>
    <message>
        <source>Přístup odepřen: na toto místo nemáte právo zapisovat.</source>
        <translation>Permission denied: you may not write to this place.</translation>
    </message>
    <message>
        <source>Systém souborů je jen pro čtení.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Na disku není dost místa.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Složka, do které se ukládá, neexistuje.</source>
        <translation>The folder to save into does not exist.</translation>
    </message>
    <message>
        <source>Pod tímto názvem už je složka.</source>
        <translation>A folder of this name already exists.</translation>
    </message>
    <message>
        <source>Název souboru je příliš dlouhý.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Soubor je pro tento systém souborů příliš velký.</source>
        <translation>The file is too large for this file system.</translation>
    </message>
    <message>
        <source>Zařízení hlásí chybu čtení nebo zápisu.</source>
        <translation>The device reports a read or write error.</translation>
    </message>
    <message>
        <source>Program má otevřeno příliš mnoho souborů.</source>
        <translation>The program has too many files open.</translation>
    </message>
    <message>
        <source>Zápis do souboru selhal (systém hlásí: %1).</source>
        <translation>Writing the file failed (the system says: %1).</translation>
    </message>
    <message>
        <source>Zápis do souboru selhal.</source>
        <translation>Writing the file failed.</translation>
    </message>
    <message>
        <source>Chyba při ukládání</source>
        <translation>Error while saving</translation>
    </message>
    <message>
        <source>Soubor „%1“ se nepodařilo uložit.
%2</source>
        <translation>The file “%1” could not be saved.
%2</translation>
    </message>
    <message>
        <source>Obsah souboru se nepodařilo připravit.</source>
        <translation>The content of the file could not be prepared.</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>Chybí klíč „%1“.</source>
        <translation>The key “%1” is missing.</translation>
    </message>
    <message>
        <source>Klíč „%1“ musí být číslo.</source>
        <translation>The key “%1” must be a number.</translation>
    </message>
    <message>
        <source>Klíč „%1“ musí být celé číslo (je %2).</source>
        <translation>The key “%1” must be a whole number (it is %2).</translation>
    </message>
    <message>
        <source>Hodnota %2 klíče „%1“ neleží v rozsahu %3 až %4.</source>
        <translation>The value %2 of the key “%1” is not in the range %3 to %4.</translation>
    </message>
    <message>
        <source>Klíč „%1“ musí být true nebo false.</source>
        <translation>The key “%1” must be true or false.</translation>
    </message>
    <message>
        <source>Hodnota %2 klíče „%1“ neleží v rozsahu posuvníku %3 až %4.</source>
        <translation>The value %2 of the key “%1” is outside the scroll bar’s range %3 to %4.</translation>
    </message>
    <message>
        <source>Hodnotu %2 klíče „%1“ posuvník nenastaví: jeho krok je %3.</source>
        <translation>The scroll bar cannot be set to the value %2 of the key “%1”: its step is %3.</translation>
    </message>
    <message>
        <source>Klíč „%1“ musí být text pole (nebo číslo).</source>
        <translation>The key “%1” must be the field’s text (or a number).</translation>
    </message>
    <message>
        <source>Text klíče „%1“ je delší, než pole pojme.</source>
        <translation>The text of the key “%1” is longer than the field holds.</translation>
    </message>
    <message>
        <source>Znak „%2“ klíče „%1“ do tohoto pole napsat nelze.</source>
        <translation>The character “%2” of the key “%1” cannot be typed into this field.</translation>
    </message>
    <message>
        <source>Pole tuto hodnotu nepřijme.</source>
        <translation>The field does not accept this value.</translation>
    </message>
    <message>
        <source>Klíč „%1“: %2</source>
        <translation>Key “%1”: %2</translation>
    </message>
    <message>
        <source>Klíč „%1“ musí být seznam.</source>
        <translation>The key “%1” must be a list.</translation>
    </message>
    <message>
        <source>Seznam „%1“ má %2 položek, patří do něj %3 až %4.</source>
        <translation>The list “%1” has %2 items; it takes %3 to %4.</translation>
    </message>
    <message>
        <source>Položka „%1“ musí být objekt.</source>
        <translation>The item “%1” must be an object.</translation>
    </message>
    <message>
        <source>Soubor je větší než 1 MB; nastavení je vždy mnohem menší.</source>
        <translation>The file is larger than 1 MB; a set-up is always much smaller.</translation>
    </message>
    <message>
        <source>Soubor není platný JSON (chyba u znaku %1).</source>
        <translation>The file is not valid JSON (error at character %1).</translation>
    </message>
    <message>
        <source>Soubor neobsahuje objekt JSON.</source>
        <translation>The file holds no JSON object.</translation>
    </message>
    <message>
        <source>Soubor není nastavení programu ORVEL (klíč „format“ nemá hodnotu „%1“).</source>
        <translation>The file is not an ORVEL set-up (the key “format” is not “%1”).</translation>
    </message>
    <message>
        <source>Klíč „version“ musí být kladné celé číslo.</source>
        <translation>The key “version” must be a positive whole number.</translation>
    </message>
    <message>
        <source>Soubor je z novější verze programu (verze formátu %1; tato verze programu zná verzi %2).</source>
        <translation>The file comes from a newer version of the program (format version %1; this version knows version %2).</translation>
    </message>
    <message>
        <source>Chybí klíč „exercise“ s názvem cvičení.</source>
        <translation>The key “exercise” with the exercise’s name is missing.</translation>
    </message>
    <message>
        <source>Soubor nelze přečíst (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Nastavení nelze otevřít</source>
        <translation>Cannot open the set-up</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít jako nastavení.
%2</source>
        <translation>The file “%1” cannot be opened as a set-up.
%2</translation>
    </message>
    <message>
        <source>Klíč „%1“ musí být jedno z: %2.</source>
        <translation>The key “%1” must be one of: %2.</translation>
    </message>
    <message>
        <source>Klíč „%1“ musí být objekt.</source>
        <translation>The key “%1” must be an object.</translation>
    </message>
</context>
<context>
    <name>orvel::Application</name>
    <message>
        <source>Nastala neočekávaná chyba.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
<context>
    <name>orvel::EntryField</name>
    <message>
        <source>Do tohoto pole se píše celé číslo, bez desetinné tečky.</source>
        <translation>This field takes a whole number, without a decimal point.</translation>
    </message>
    <message>
        <source>„%1“ není číslo.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>„%1“ je příliš velké číslo.</source>
        <translation>“%1” is too large a number.</translation>
    </message>
</context>
<context>
    <name>orvel::ExerciseWindow</name>
    <message>
        <source>Spoření s úrokem – diskrétní systém 1. řádu</source>
        <translation>Savings with interest – first-order discrete system</translation>
    </message>
    <message>
        <source>Vývoj populace – diskrétní systém 1. řádu</source>
        <translation>Population growth – first-order discrete system</translation>
    </message>
    <message>
        <source>Sklad výrobků – diskrétní systém 1. řádu</source>
        <translation>Product warehouse – first-order discrete system</translation>
    </message>
    <message>
        <source>Dělení polynomů</source>
        <translation>Polynomial division</translation>
    </message>
    <message>
        <source>Výběr signálu pro aproximaci</source>
        <translation>Choice of the signal to approximate</translation>
    </message>
    <message>
        <source>Vykreslení výsledného průběhu</source>
        <translation>Plot of the resulting waveform</translation>
    </message>
    <message>
        <source>Vytvoření signálu zadáváním složek v exponenciálním tvaru</source>
        <translation>Creating a signal from components in exponential form</translation>
    </message>
    <message>
        <source>Volba vzorového signálu</source>
        <translation>Choice of a sample signal</translation>
    </message>
    <message>
        <source>Vykreslení vzorového signálu a jeho spektra podle zadaných parametrů</source>
        <translation>Plot of the sample signal and its spectrum for the parameters set</translation>
    </message>
    <message>
        <source>Teorie pro skládání signálů v trigonometrickém tvaru + zadání počtu zpracovávaných signálů</source>
        <translation>Theory of composing signals in trigonometric form + number of signals to compose</translation>
    </message>
    <message>
        <source>Routh-Schurovo algebraické kritérium stability</source>
        <translation>Routh–Schur algebraic stability criterion</translation>
    </message>
    <message>
        <source>Test stability diskrétních systémů – Juryho test</source>
        <translation>Stability test of discrete systems – Jury test</translation>
    </message>
    <message>
        <source>Test stability spojitých systémů – Routh-Schurovo kritérium</source>
        <translation>Stability test of continuous systems – Routh–Schur criterion</translation>
    </message>
    <message>
        <source>Spojité systémy 1. řádu – Hydraulický systém</source>
        <translation>First-order continuous systems – hydraulic system</translation>
    </message>
    <message>
        <source>Spojité systémy 1. řádu – Tepelný systém</source>
        <translation>First-order continuous systems – thermal system</translation>
    </message>
    <message>
        <source>Spojité systémy 1. řádu – Mechanický systém</source>
        <translation>First-order continuous systems – mechanical system</translation>
    </message>
    <message>
        <source>Spojité systémy 2. řádu – Mechanický systém</source>
        <translation>Second-order continuous systems – mechanical system</translation>
    </message>
    <message>
        <source>Spojité systémy 1. řádu</source>
        <translation>First-order continuous systems</translation>
    </message>
    <message>
        <source>Diskrétní Fourierova řada – DFŘ</source>
        <translation>Discrete Fourier series – DFS</translation>
    </message>
    <message>
        <source>Diskrétní Fourierova transformace – DFT</source>
        <translation>Discrete Fourier transform – DFT</translation>
    </message>
    <message>
        <source>Diskrétní signály – neperiodické</source>
        <translation>Discrete signals – non-periodic</translation>
    </message>
    <message>
        <source>Diskrétní signály – periodické</source>
        <translation>Discrete signals – periodic</translation>
    </message>
    <message>
        <source>Diskrétní systémy</source>
        <translation>Discrete systems</translation>
    </message>
    <message>
        <source>Okno se při zvětšení %1 % na obrazovku nevejde: je zobrazeno v %2 %.</source>
        <translation>At a zoom of %1 % the window does not fit the screen: it is shown at %2 %.</translation>
    </message>
    <message>
        <source>Uložit nastavení…</source>
        <translation>Save set-up…</translation>
    </message>
    <message>
        <source>Nastavení ORVEL (*.orvel)</source>
        <translation>ORVEL set-ups (*.orvel)</translation>
    </message>
</context>
<context>
    <name>orvel::FourierPicture</name>
    <message>
        <source>Dvojklikem zvolíte tento průběh</source>
        <translation>Double-click to choose this waveform</translation>
    </message>
</context>
<context>
    <name>orvel::HelpWindow</name>
    <message>
        <source>Zpět na obsah nápovědy</source>
        <translation>Back to the help contents</translation>
    </message>
    <message>
        <source>Stránka nápovědy chybí</source>
        <translation>Help page missing</translation>
    </message>
    <message>
        <source>Stránka „%1“ zatím v nápovědě není. Text k tomuto cvičení se připravuje; vraťte se prosím na obsah.</source>
        <translation>The page “%1” is not in the help yet. The text for this exercise is being prepared; please go back to the contents.</translation>
    </message>
    <message>
        <source>Obsah</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vpřed</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nápověda programu ORVEL</source>
        <translation>ORVEL Help</translation>
    </message>
    <message>
        <source>Nápověda programu ORVEL – %1</source>
        <translation>ORVEL Help – %1</translation>
    </message>
    <message>
        <source>Nápověda nenalezena</source>
        <translation>Help not found</translation>
    </message>
    <message>
        <source>Soubor nápovědy „%1“ program nezná.</source>
        <translation>The program does not know the help file “%1”.</translation>
    </message>
    <message>
        <source>Téma nápovědy nenalezeno</source>
        <translation>Help topic not found</translation>
    </message>
    <message>
        <source>Téma číslo %1 v nápovědě není.</source>
        <translation>Topic number %1 is not in the help.</translation>
    </message>
</context>
<context>
    <name>orvel::MessageBox</name>
    <message>
        <source>Zadané číslo neodpovídá omezujícím kritériím</source>
        <translation>The number entered does not meet the limiting criteria</translation>
    </message>
    <message>
        <source>Chybné zadání</source>
        <translation>Invalid input</translation>
    </message>
</context>
<context>
    <name>orvel::NumberFormat</name>
    <message>
        <source>„%1“ není platné reálné číslo.</source>
        <translation>“%1” is not a valid real number.</translation>
    </message>
    <message>
        <source>„%1“ je příliš velké číslo.</source>
        <translation>“%1” is too large a number.</translation>
    </message>
</context>
<context>
    <name>orvel::Reach</name>
    <message>
        <source>Koeficient u %1</source>
        <translation>Coefficient of %1</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Enter nebo mezerník jej vybere, šipky přejdou na sousední obrázek.</source>
        <translation>Enter or Space chooses it; the arrow keys move to the neighbouring picture.</translation>
    </message>
    <message>
        <source>Plocha okna</source>
        <translation>Window area</translation>
    </message>
    <message>
        <source>Šipky mění hodnotu o malý krok, Page Up a Page Down o velký krok, Home a End ji nastaví na kraj rozsahu.</source>
        <translation>The arrow keys change the value by a small step, Page Up and Page Down by a large step, Home and End set it to the end of the range.</translation>
    </message>
    <message>
        <source>Rozsah %1 až %2.</source>
        <translation>Range %1 to %2.</translation>
    </message>
    <message>
        <source>Vybrat</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Vybere tento obrázek jako Enter nebo mezerník.</source>
        <translation>Chooses this picture as Enter or Space does.</translation>
    </message>
    <message>
        <source>Jednotka: %1.</source>
        <translation>Unit: %1.</translation>
    </message>
</context>
<context>
    <name>orvel::SamplingWindow</name>
    <message>
        <source>Výběr signálu pro testování vzorkování</source>
        <translation>Choose a signal to test sampling</translation>
    </message>
    <message>
        <source>Klepnutím zvolíte tento signál ke vzorkování</source>
        <translation>Click to choose this signal for sampling</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orvel::Startup</name>
    <message>
        <source>Program nelze spustit: nastala neznámá chyba.</source>
        <translation>The program cannot start: an unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>orvel::SystemPictures</name>
    <message>
        <source>Počáteční výška hladiny y</source>
        <translation>Initial liquid level y</translation>
    </message>
    <message>
        <source>=konst</source>
        <translation>=const</translation>
    </message>
    <message>
        <source>Hmotnost vody [kg]</source>
        <translation>Mass of water [kg]</translation>
    </message>
    <message>
        <source>Počáteční teplota vody [°C]</source>
        <translation>Initial water temperature [°C]</translation>
    </message>
    <message>
        <source>Výkon vařiče [W]</source>
        <translation>Heater power [W]</translation>
    </message>
    <message>
        <source>Koeficient přestupu tepla [W/°C]</source>
        <translation>Heat transfer coefficient [W/°C]</translation>
    </message>
    <message>
        <source>Konstanta pružiny D [N/m]</source>
        <translation>Spring constant D [N/m]</translation>
    </message>
    <message>
        <source>Tlumení B [N·s/m]</source>
        <translation>Damping B [N·s/m]</translation>
    </message>
    <message>
        <source>Typ buzení</source>
        <translation>Excitation</translation>
    </message>
    <message>
        <source>Hmotnost závaží m [kg]</source>
        <translation>Mass of the weight m [kg]</translation>
    </message>
    <message>
        <source>Plocha dna S [m²]</source>
        <translation>Bottom area S [m²]</translation>
    </message>
    <message>
        <source>Hydraulický odpor R [s/m²]</source>
        <translation>Hydraulic resistance R [s/m²]</translation>
    </message>
    <message>
        <source>Přítok kapaliny q</source>
        <translation>Inflow q</translation>
    </message>
</context>
<context>
    <name>orvel::TForm1</name>
    <message>
        <source>Spojité signály</source>
        <translation>Continuous signals</translation>
    </message>
    <message>
        <source>Periodické</source>
        <translation>Periodic</translation>
    </message>
    <message>
        <source>Procházení vzorových signálů</source>
        <translation>Browse sample signals</translation>
    </message>
    <message>
        <source>Vytvoření vlastního signálu – trigonometrický tvar</source>
        <translation>Create your own signal – trigonometric form</translation>
    </message>
    <message>
        <source>Vytvoření vlastního signálu – exponenciální tvar</source>
        <translation>Create your own signal – exponential form</translation>
    </message>
    <message>
        <source>Neperiodické</source>
        <translation>Non-periodic</translation>
    </message>
    <message>
        <source>Spojité systémy</source>
        <translation>Continuous systems</translation>
    </message>
    <message>
        <source>Hydraulický systém 1. řádu</source>
        <translation>First-order hydraulic system</translation>
    </message>
    <message>
        <source>Tepelný systém 1. řádu</source>
        <translation>First-order thermal system</translation>
    </message>
    <message>
        <source>Mechanický systém 1. řádu</source>
        <translation>First-order mechanical system</translation>
    </message>
    <message>
        <source>Mechanický systém 2. řádu</source>
        <translation>Second-order mechanical system</translation>
    </message>
    <message>
        <source>Přídavné funkce – spojité systémy</source>
        <translation>Additional functions – continuous systems</translation>
    </message>
    <message>
        <source>Routh-Schurovo krit. stability</source>
        <translation>Routh–Schur stability criterion</translation>
    </message>
    <message>
        <source>Diskrétní signály</source>
        <translation>Discrete signals</translation>
    </message>
    <message>
        <source>Diskrétní Fourierova řada – DFŘ</source>
        <translation>Discrete Fourier series – DFS</translation>
    </message>
    <message>
        <source>Diskrétní Fourierova transformace – DFT</source>
        <translation>Discrete Fourier transform – DFT</translation>
    </message>
    <message>
        <source>Diskrétní systémy</source>
        <translation>Discrete systems</translation>
    </message>
    <message>
        <source>Spoření s úrokem</source>
        <translation>Savings with interest</translation>
    </message>
    <message>
        <source>Vývoj populace</source>
        <translation>Population growth</translation>
    </message>
    <message>
        <source>Sklad výrobků</source>
        <translation>Product warehouse</translation>
    </message>
    <message>
        <source>Přídavné funkce – diskrétní systémy</source>
        <translation>Additional functions – discrete systems</translation>
    </message>
    <message>
        <source>Výpočet diskrétní impulsní charakteristiky</source>
        <translation>Discrete impulse response</translation>
    </message>
    <message>
        <source>Juryho test stability</source>
        <translation>Jury stability test</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Nápověda programu</source>
        <translation>Program help</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>ORVEL – Virtuální laboratoř</source>
        <translation>ORVEL – Virtual Lab</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Přizpůsobit obrazovce</source>
        <translation>Fit the screen</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Původní velikost</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Projektor (světlé pozadí)</source>
        <translation>Projector (light background)</translation>
    </message>
    <message>
        <source>Hlavní okno se při tomto zvětšení na obrazovku nevejde: bude zobrazeno v %1 %.</source>
        <translation>At this zoom the main window does not fit the screen: it will be shown at %1 %.</translation>
    </message>
    <message>
        <source>Otevřít nastavení…</source>
        <translation>Open set-up…</translation>
    </message>
    <message>
        <source>Nejprve zavřete otevřené cvičení.</source>
        <translation>Close the open exercise first.</translation>
    </message>
    <message>
        <source>Cvičení „%1“ program nezná.</source>
        <translation>The program does not know the exercise “%1”.</translation>
    </message>
    <message>
        <source>Cvičení „%1“ nastavení neukládá.</source>
        <translation>The exercise “%1” keeps no set-ups.</translation>
    </message>
    <message>
        <source>Otevřít nastavení</source>
        <translation>Open set-up</translation>
    </message>
    <message>
        <source>Nastavení ORVEL (*.orvel);;Všechny soubory (*)</source>
        <translation>ORVEL set-ups (*.orvel);;All files (*)</translation>
    </message>
</context>
<context>
    <name>orvel::TForm10</name>
    <message>
        <source>Pilový průběh</source>
        <translation>Sawtooth wave</translation>
    </message>
    <message>
        <source>Trojúhelníkový průběh</source>
        <translation>Triangular wave</translation>
    </message>
    <message>
        <source>Obdélníkový průběh</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <source>Lichoběžníkový průběh</source>
        <translation>Trapezoidal wave</translation>
    </message>
    <message>
        <source>Pulsový průběh</source>
        <translation>Pulse train</translation>
    </message>
    <message>
        <source>Zvolený průběh vyberete dvojklikem na příslušný obrázek</source>
        <translation>Double-click a picture to choose its waveform</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zadej počet harmonických, ze kterých se bude výsledný průběh signálu skládat:</source>
        <translation>Set the number of harmonics the resulting waveform is composed of:</translation>
    </message>
    <message>
        <source>aproximace (n = %1)</source>
        <translation>approximation (n = %1)</translation>
    </message>
    <message>
        <source>průběh signálu</source>
        <translation>the signal</translation>
    </message>
</context>
<context>
    <name>orvel::TForm11</name>
    <message>
        <source>Potvrdit</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Koeficient u mocniny %1 má hodnotu %2, která leží mimo povolený rozsah −1000 &lt; a &lt; 1000.</source>
        <translation>The coefficient of the power %1 is %2, outside the allowed range −1000 &lt; a &lt; 1000.</translation>
    </message>
    <message>
        <source>Koeficient u mocniny %1 není číslo (zadáno „%2“).</source>
        <translation>The coefficient of the power %1 is not a number (entered “%2”).</translation>
    </message>
    <message>
        <source>Opravte jej a stiskněte znovu „Potvrdit“.</source>
        <translation>Correct it and press “Confirm” again.</translation>
    </message>
    <message>
        <source>Zadej stupeň charakteristického polynomu n:</source>
        <translation>Set the degree of the characteristic polynomial n:</translation>
    </message>
    <message>
        <source>Charakteristický polynom a</source>
        <translation>Characteristic polynomial a</translation>
    </message>
    <message>
        <source>Zadaný systém NENÍ stabilní</source>
        <translation>The system entered is NOT stable</translation>
    </message>
    <message>
        <source>Zadaný systém JE stabilní</source>
        <translation>The system entered IS stable</translation>
    </message>
    <message>
        <source>Výpis lichých řádků</source>
        <translation>Listing of the odd rows</translation>
    </message>
    <message>
        <source>Výpis redukovaných řádků</source>
        <translation>Listing of the reduced rows</translation>
    </message>
    <message>
        <source>Koeficient u mocniny %1: „%2“ je příliš velké číslo.</source>
        <translation>The coefficient of the power %1: “%2” is too large a number.</translation>
    </message>
</context>
<context>
    <name>orvel::TForm13</name>
    <message>
        <source>Tvz=</source>
        <translation>Ts=</translation>
    </message>
    <message>
        <source>Vzorkovací perioda Tvz</source>
        <translation>Sampling period Ts</translation>
    </message>
</context>
<context>
    <name>orvel::TForm14</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spustit simulaci</source>
        <translation>Start simulation</translation>
    </message>
    <message>
        <source>Počáteční fáze:</source>
        <translation>Initial phase:</translation>
    </message>
    <message>
        <source>ZADEJ HODNOTY STEJNOSMĚRNÉ SLOŽKY</source>
        <translation>ENTER THE DC COMPONENT</translation>
    </message>
    <message>
        <source>ZADEJ HODNOTY PRVNÍ SLOŽKY</source>
        <translation>ENTER THE FIRST COMPONENT</translation>
    </message>
    <message>
        <source>ZADEJ HODNOTY DRUHÉ SLOŽKY</source>
        <translation>ENTER THE SECOND COMPONENT</translation>
    </message>
    <message>
        <source>ZADEJ HODNOTY TŘETÍ SLOŽKY</source>
        <translation>ENTER THE THIRD COMPONENT</translation>
    </message>
    <message>
        <source>ZADEJ HODNOTY ČTVRTÉ SLOŽKY</source>
        <translation>ENTER THE FOURTH COMPONENT</translation>
    </message>
    <message>
        <source>ZADEJ HODNOTY PÁTÉ SLOŽKY</source>
        <translation>ENTER THE FIFTH COMPONENT</translation>
    </message>
    <message>
        <source>Amplituda:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Amplituda musí být číslo od −10 do 10 s desetinnou tečkou (zadáno „%1“).
Opravte ji a stiskněte znovu „%2“.</source>
        <translation>The amplitude must be a number from −10 to 10 with a decimal point (entered “%1”).
Correct it and press “%2” again.</translation>
    </message>
    <message>
        <source>Počáteční fáze %1 je příliš velké číslo.
Zadejte fázi ve stupních, například od 0 do 360, a stiskněte znovu „%2“.</source>
        <translation>The initial phase %1 is too large a number.
Enter the phase in degrees, for example from 0 to 360, and press “%2” again.</translation>
    </message>
    <message>
        <source>Počet složek musí být celé číslo od 1 do 5 (zadáno „%1“).
Opravte jej a stiskněte znovu „%2“.</source>
        <translation>The number of components must be a whole number from 1 to 5 (entered “%1”).
Correct it and press “%2” again.</translation>
    </message>
    <message>
        <source>Všechny zadané amplitudy jsou nulové: signál by byl nulový a obrázky by neměly měřítko.
Zadejte u této složky nenulovou amplitudu, nebo tlačítkem „%1“ začněte zadávat znovu.</source>
        <translation>All amplitudes entered are zero: the signal would be zero and the pictures would have no scale.
Enter a nonzero amplitude for this component, or start again with “%1”.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ZADEJ POČET SLOŽEK</source>
        <translation>ENTER THE NUMBER OF COMPONENTS</translation>
    </message>
    <message>
        <source>počet složek:</source>
        <translation>components:</translation>
    </message>
    <message>
        <source>Amplituda „%1“ je příliš velké číslo.
Zadejte číslo od −10 do 10 a stiskněte znovu „%2“.</source>
        <translation>The amplitude “%1” is too large a number.
Enter a number from −10 to 10 and press “%2” again.</translation>
    </message>
    <message>
        <source>Počet složek „%1“ je příliš velké číslo.
Zadejte celé číslo od 1 do 5 a stiskněte znovu „%2“.</source>
        <translation>The number of components “%1” is too large a number.
Enter a whole number from 1 to 5 and press “%2” again.</translation>
    </message>
    <message>
        <source>Klíč „components“: všechny amplitudy jsou nulové, signál by byl nulový.</source>
        <translation>Key “components”: every amplitude is zero, so the signal would be zero.</translation>
    </message>
</context>
<context>
    <name>orvel::TForm2</name>
    <message>
        <source>Vzorové průběhy</source>
        <translation>Sample responses</translation>
    </message>
    <message>
        <source>Skokem</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Impulsem</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>Spustit simulaci</source>
        <translation>Start simulation</translation>
    </message>
    <message>
        <source>Ukončit simulaci</source>
        <translation>Stop simulation</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>přetlumený</source>
        <translation>overdamped</translation>
    </message>
    <message>
        <source>kriticky tlumený</source>
        <translation>critically damped</translation>
    </message>
    <message>
        <source>podtlumený</source>
        <translation>underdamped</translation>
    </message>
    <message>
        <source>%1: ζ = %2 (m = %3 kg, B = %4 N·s/m, D = %5 N/m)</source>
        <translation>%1: ζ = %2 (m = %3 kg, B = %4 N·s/m, D = %5 N/m)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Hladina v nádrži: %1 m</source>
        <translation>Level in the tank: %1 m</translation>
    </message>
    <message>
        <source>Teplota v hrnci: %1 °C</source>
        <translation>Temperature in the pot: %1 °C</translation>
    </message>
    <message>
        <source>Výchylka pružiny: %1 m</source>
        <translation>Spring displacement: %1 m</translation>
    </message>
    <message>
        <source>Poloha závaží: %1 m</source>
        <translation>Position of the mass: %1 m</translation>
    </message>
</context>
<context>
    <name>orvel::TForm3</name>
    <message>
        <source>Zadané hodnoty neodpovídaly požadavkům programu, opakujte prosím zadání</source>
        <translation>The values entered do not meet the program&apos;s requirements; please enter them again</translation>
    </message>
    <message>
        <source>Opravte koeficienty a stiskněte znovu „Potvrdit“.</source>
        <translation>Correct the coefficients and press “Confirm” again.</translation>
    </message>
    <message>
        <source>Potvrdit</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 v čitateli není číslo (zadáno „%2“).</source>
        <translation>The coefficient of z^%1 in the numerator is not a number (entered “%2”).</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 ve jmenovateli není číslo (zadáno „%2“).</source>
        <translation>The coefficient of z^%1 in the denominator is not a number (entered “%2”).</translation>
    </message>
    <message>
        <source>Výpočet nebyl proveden.</source>
        <translation>Nothing was computed.</translation>
    </message>
    <message>
        <source>Všechny koeficienty jmenovatele jsou nulové. Nulovým polynomem nelze dělit.</source>
        <translation>All coefficients of the denominator are zero. A zero polynomial cannot be a divisor.</translation>
    </message>
    <message>
        <source>Nejvyšší nenulový koeficient čitatele patří k z^%1, jmenovatele však jen k z^%2. Čitatel tak má vyšší stupeň než jmenovatel a přenos nelze rozvinout v řadu v mocninách z^-1.</source>
        <translation>The highest nonzero coefficient of the numerator belongs to z^%1, that of the denominator only to z^%2. The numerator thus has a higher degree than the denominator, and the transfer function cannot be expanded in a series of powers of z^-1.</translation>
    </message>
    <message>
        <source>Členy řady rostou tak rychle, že přesáhly rozsah čísel, s nimiž program počítá. Výsledek nelze zobrazit.</source>
        <translation>The terms of the series grow so fast that they exceed the range of numbers the program computes with. The result cannot be shown.</translation>
    </message>
    <message>
        <source>Chyba výpočtu</source>
        <translation>Computation error</translation>
    </message>
    <message>
        <source>Pozn.: Maximální stupeň polynomů je 5,</source>
        <translation>Note: the highest degree of the polynomials is 5,</translation>
    </message>
    <message>
        <source>přičemž musí platit n ≤ m.</source>
        <translation>and n ≤ m must hold.</translation>
    </message>
    <message>
        <source>Zadej stupeň čitatele operátorového přenosu</source>
        <translation>Set the degree of the transfer function&apos;s numerator</translation>
    </message>
    <message>
        <source>Zadej stupeň jmenovatele operátorového přenosu</source>
        <translation>Set the degree of the transfer function&apos;s denominator</translation>
    </message>
    <message>
        <source>Zadej hodnoty jednotlivých koeficientů:</source>
        <translation>Enter the values of the coefficients:</translation>
    </message>
    <message>
        <source>Výsledná řada F(z) =</source>
        <translation>Resulting series F(z) =</translation>
    </message>
    <message>
        <source>Zadej počet vykreslovaných složek impulsní charakteristiky:</source>
        <translation>Set the number of impulse-response terms to plot:</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 v čitateli: „%2“ je příliš velké číslo.</source>
        <translation>The coefficient of z^%1 in the numerator: “%2” is too large a number.</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 ve jmenovateli: „%2“ je příliš velké číslo.</source>
        <translation>The coefficient of z^%1 in the denominator: “%2” is too large a number.</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 v čitateli leží mimo povolený rozsah −1000 &lt; a &lt; 1000 (zadáno „%2“).</source>
        <translation>The coefficient of z^%1 in the numerator lies outside the allowed range −1000 &lt; a &lt; 1000 (entered “%2”).</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 ve jmenovateli leží mimo povolený rozsah −1000 &lt; b &lt; 1000 (zadáno „%2“).</source>
        <translation>The coefficient of z^%1 in the denominator lies outside the allowed range −1000 &lt; b &lt; 1000 (entered “%2”).</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 v čitateli je nulový, a čitatel by tak neměl zvolený stupeň n = %1. Zadejte nenulový koeficient, nebo zvolte nižší stupeň (tlačítkem „%2“).</source>
        <translation>The coefficient of z^%1 in the numerator is zero, so the numerator would not have the chosen degree n = %1. Enter a nonzero coefficient, or choose a lower degree (with “%2”).</translation>
    </message>
    <message>
        <source>Koeficient u z^%1 ve jmenovateli je nulový, a jmenovatel by tak neměl zvolený stupeň m = %1. Zadejte nenulový koeficient, nebo zvolte nižší stupeň (tlačítkem „%2“).</source>
        <translation>The coefficient of z^%1 in the denominator is zero, so the denominator would not have the chosen degree m = %1. Enter a nonzero coefficient, or choose a lower degree (with “%2”).</translation>
    </message>
    <message>
        <source>Klíč „degree_error“: po odmítnutých stupních stojí n i m na 0.</source>
        <translation>Key “degree_error”: after refused degrees both n and m stand at 0.</translation>
    </message>
    <message>
        <source>Klíče „n“ a „m“: stupeň čitatele n nesmí být větší než stupeň jmenovatele m.</source>
        <translation>Keys “n” and “m”: the numerator’s degree n must not exceed the denominator’s degree m.</translation>
    </message>
    <message>
        <source>Klíč „stage“: z těchto koeficientů řadu nelze spočítat (nejvyšší koeficienty musí být nenulové); uložte stage 1.</source>
        <translation>Key “stage”: no series can be computed from these coefficients (the highest ones must be nonzero); save stage 1.</translation>
    </message>
</context>
<context>
    <name>orvel::TForm4</name>
    <message>
        <source> [Kč]</source>
        <translation> [CZK]</translation>
    </message>
    <message>
        <source> [ks]</source>
        <translation> [pcs]</translation>
    </message>
    <message>
        <source>Spoření s úrokem – diskrétní systém 1. řádu</source>
        <translation>Savings with interest – first-order discrete system</translation>
    </message>
    <message>
        <source>Vývoj populace – diskrétní systém 1. řádu</source>
        <translation>Population growth – first-order discrete system</translation>
    </message>
    <message>
        <source>Sklad výrobků – diskrétní systém 1. řádu</source>
        <translation>Product warehouse – first-order discrete system</translation>
    </message>
    <message>
        <source>y(k)[Kč]</source>
        <translation>y(k)[CZK]</translation>
    </message>
    <message>
        <source>. . .    stav našeho účtu v k-tém roce</source>
        <translation>. . .    our account balance in year k</translation>
    </message>
    <message>
        <source>. . .    roční úrok peněžního ústavu</source>
        <translation>. . .    the bank&apos;s annual interest rate</translation>
    </message>
    <message>
        <source>u(k)[Kč]</source>
        <translation>u(k)[CZK]</translation>
    </message>
    <message>
        <source>. . .    náš vklad v k-tém roce</source>
        <translation>. . .    our deposit in year k</translation>
    </message>
    <message>
        <source>y(0)[Kč]</source>
        <translation>y(0)[CZK]</translation>
    </message>
    <message>
        <source>. . .    počáteční stav našeho účtu</source>
        <translation>. . .    the initial balance of our account</translation>
    </message>
    <message>
        <source>y(k + 1)[Kč]</source>
        <translation>y(k + 1)[CZK]</translation>
    </message>
    <message>
        <source>. . .    stav našeho účtu v roce k+1</source>
        <translation>. . .    our account balance in year k+1</translation>
    </message>
    <message>
        <source>. . .    stav populace v ČR v roce k</source>
        <translation>. . .    the population of the Czech Republic in year k</translation>
    </message>
    <message>
        <source>. . .    konstantní koeficient úměrnosti pro nově narozené</source>
        <translation>. . .    constant proportionality coefficient of births</translation>
    </message>
    <message>
        <source>. . .    konstantní koeficient úměrnosti pro zemřelé</source>
        <translation>. . .    constant proportionality coefficient of deaths</translation>
    </message>
    <message>
        <source>. . .    počet imigrantů v roce k</source>
        <translation>. . .    the number of immigrants in year k</translation>
    </message>
    <message>
        <source>. . .    počáteční stav populace v ČR</source>
        <translation>. . .    the initial population of the Czech Republic</translation>
    </message>
    <message>
        <source>. . .    stav populace v ČR v roce k+1</source>
        <translation>. . .    the population of the Czech Republic in year k+1</translation>
    </message>
    <message>
        <source>y(k)[ks]</source>
        <translation>y(k)[pcs]</translation>
    </message>
    <message>
        <source>. . .    počet výrobků nějakého druhu ve skladu v k-tém týdnu</source>
        <translation>. . .    the number of products of one kind in the warehouse in week k</translation>
    </message>
    <message>
        <source>v(k)[ks]</source>
        <translation>v(k)[pcs]</translation>
    </message>
    <message>
        <source>. . .    počet expedovaných výrobků daného druhu v k-tém týdnu</source>
        <translation>. . .    the number of products of that kind shipped in week k</translation>
    </message>
    <message>
        <source>u(k)[ks]</source>
        <translation>u(k)[pcs]</translation>
    </message>
    <message>
        <source>. . .    počet vyrobených výrobků daného druhu v k-tém týdnu</source>
        <translation>. . .    the number of products of that kind produced in week k</translation>
    </message>
    <message>
        <source>y(0)[ks]</source>
        <translation>y(0)[pcs]</translation>
    </message>
    <message>
        <source>. . .    počáteční počet výrobků daného druhu ve skladu</source>
        <translation>. . .    the initial number of products of that kind in the warehouse</translation>
    </message>
    <message>
        <source>y(k + 1)[ks]</source>
        <translation>y(k + 1)[pcs]</translation>
    </message>
    <message>
        <source>. . .    počet výrobků daného druhu ve skladu v týdnu k+1</source>
        <translation>. . .    the number of products of that kind in the warehouse in week k+1</translation>
    </message>
    <message>
        <source>Nastavení počátečního stavu účtu y(0)</source>
        <translation>Initial account balance y(0)</translation>
    </message>
    <message>
        <source>Nastavení ročního vkladu u</source>
        <translation>Annual deposit u</translation>
    </message>
    <message>
        <source>Nastavení ročního úroku peněžního ústavu P</source>
        <translation>The bank&apos;s annual interest rate P</translation>
    </message>
    <message>
        <source>Nastavení počtu let K, po kterých chceme výpočet</source>
        <translation>Number of years K to compute</translation>
    </message>
    <message>
        <source>Nastavení počátečního stavu populace y(0)</source>
        <translation>Initial population y(0)</translation>
    </message>
    <message>
        <source>Nastavení koeficientu roční porodnosti b</source>
        <translation>Annual birth rate coefficient b</translation>
    </message>
    <message>
        <source>Nastavení koeficientu roční úmrtnosti d</source>
        <translation>Annual death rate coefficient d</translation>
    </message>
    <message>
        <source>Nastavení počtu imigrantů za rok u</source>
        <translation>Immigrants per year u</translation>
    </message>
    <message>
        <source>Nastavení počátečního stavu výrobků ve skladu y(0)</source>
        <translation>Initial stock in the warehouse y(0)</translation>
    </message>
    <message>
        <source>Nastavení počtu vyrobených výrobků u v týdnu k</source>
        <translation>Number of products made in week k, u</translation>
    </message>
    <message>
        <source>Nastavení počtu expedovaných výrobků v</source>
        <translation>Number of products shipped, v</translation>
    </message>
    <message>
        <source>Nastavení počtu týdnů K, po kterých chceme výpočet</source>
        <translation>Number of weeks K to compute</translation>
    </message>
    <message>
        <source>Počítat</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Tento diskrétní systém je reprezentován lineární diferenční rovnicí 1. řádu</source>
        <translation>This discrete system is described by a first-order linear difference equation</translation>
    </message>
    <message>
        <source>Význam jednotlivých proměnných v rovnici:</source>
        <translation>Meaning of the variables in the equation:</translation>
    </message>
    <message>
        <source>Nastavení hodnot jednotlivých proměnných:</source>
        <translation>Setting the values of the variables:</translation>
    </message>
    <message>
        <source>pro k = 0, 1, 2, ...</source>
        <translation>for k = 0, 1, 2, ...</translation>
    </message>
    <message>
        <source>V %1. roce je výsledný stav našeho účtu: %2 [Kč]</source>
        <translation>In year %1 our account balance is: %2 [CZK]</translation>
    </message>
    <message>
        <source>V %1. roce je výsledný stav populace: %2</source>
        <translation>In year %1 the population is: %2</translation>
    </message>
    <message>
        <source>V %1. týdnu je výsledný stav výrobků na skladě: %2 [ks]</source>
        <translation>In week %1 the warehouse holds: %2 [pcs]</translation>
    </message>
    <message>
        <source>Klíč „result“: bez výsledku stojí všechny posuvníky na začátku.</source>
        <translation>Key “result”: without a result every scroll bar stands at its start.</translation>
    </message>
    <message>
        <source>týden</source>
        <translation>week</translation>
    </message>
    <message>
        <source>rok</source>
        <translation>year</translation>
    </message>
    <message>
        <source>stav účtu [Kč]</source>
        <translation>account balance [CZK]</translation>
    </message>
    <message>
        <source>počet obyvatel</source>
        <translation>population</translation>
    </message>
    <message>
        <source>stav skladu [ks]</source>
        <translation>stock [pcs]</translation>
    </message>
    <message>
        <source>Kč</source>
        <translation>CZK</translation>
    </message>
    <message>
        <source>ks</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>týdny</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>roky</source>
        <translation>years</translation>
    </message>
</context>
<context>
    <name>orvel::TForm5</name>
    <message>
        <source>Vytvořit signál</source>
        <translation>Create signal</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vykreslit</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Změna hodnot</source>
        <translation>Change values</translation>
    </message>
    <message>
        <source>Pokud je obecný signál popsán pomocí obecné funkce:</source>
        <translation>If a general signal is described by the general function:</translation>
    </message>
    <message>
        <source>Kde:</source>
        <translation>Where:</translation>
    </message>
    <message>
        <source>resp.</source>
        <translation>or</translation>
    </message>
    <message>
        <source>je konstanta nazývaná amplituda (přičemž znaménko + resp. − určuje, zda bude daný signál přičítán nebo odečítán)</source>
        <translation>is a constant called the amplitude (its sign, + or −, decides whether the signal is added or subtracted)</translation>
    </message>
    <message>
        <source>je kladná konstanta nazývaná úhlový kmitočet</source>
        <translation>is a positive constant called the angular frequency</translation>
    </message>
    <message>
        <source>je reálná konstanta označující počáteční fázi, tj. fázi v okamžiku t=0</source>
        <translation>is a real constant, the initial phase, i.e. the phase at the instant t=0</translation>
    </message>
    <message>
        <source>Potom mezi úhlovým kmitočtem a periodou T platí vztah:</source>
        <translation>Then the angular frequency and the period T are related by:</translation>
    </message>
    <message>
        <source>Počet zpracovávaných signálů (minimální počet 1, maximální 10 celkem)</source>
        <translation>Number of signals to compose (at least 1, at most 10 in all)</translation>
    </message>
    <message>
        <source>Zadej počet signálů, které budou mít tvar:</source>
        <translation>Set the number of signals of the form:</translation>
    </message>
    <message>
        <source>Zadej hodnotu stejnosměrné složky c</source>
        <translation>Set the value of the DC component c</translation>
    </message>
    <message>
        <source>Zadej hodnotu amplitudy C:</source>
        <translation>Set the amplitude C:</translation>
    </message>
    <message>
        <source>Zadej hodnotu úhlového kmitočtu</source>
        <translation>Set the angular frequency</translation>
    </message>
    <message>
        <source>Zadej hodnotu počáteční fáze</source>
        <translation>Set the initial phase</translation>
    </message>
    <message>
        <source>Další signál</source>
        <translation>Next signal</translation>
    </message>
    <message>
        <source>Klíč „C“: amplituda 0 se nastavit nedá (nejmenší je 0.1).</source>
        <translation>Key “C”: an amplitude of 0 cannot be set (the smallest is 0.1).</translation>
    </message>
    <message>
        <source>Klíče „sin“ a „cos“: složek musí být 1 až %1.</source>
        <translation>Keys “sin” and “cos”: there must be 1 to %1 components.</translation>
    </message>
    <message>
        <source>Zadej počet signálů, které budou mít tvar: %1</source>
        <translation>Set the number of signals of the form: %1</translation>
    </message>
</context>
<context>
    <name>orvel::TForm6</name>
    <message>
        <source>Dvojklikem vyberete tento signál</source>
        <translation>Double-click to choose this signal</translation>
    </message>
    <message>
        <source>Časový průběh a spektrum obdélníkového pulsu:</source>
        <translation>Waveform and spectrum of a rectangular pulse:</translation>
    </message>
    <message>
        <source>Signál s obdélníkovým spektrem a jeho spektrum:</source>
        <translation>A signal with a rectangular spectrum, and its spectrum:</translation>
    </message>
    <message>
        <source>Časový průběh a spektrum VF signálu:</source>
        <translation>Waveform and spectrum of an RF pulse:</translation>
    </message>
    <message>
        <source>Časový průběh Gaussova pulsu a jeho spektrum:</source>
        <translation>Waveform of a Gaussian pulse and its spectrum:</translation>
    </message>
    <message>
        <source>Příslušný signál, resp. spektrum, vyber „dvojklikem“ na příslušný obrázek</source>
        <translation>Choose a signal or spectrum by a “double-click” on its picture</translation>
    </message>
</context>
<context>
    <name>orvel::TForm7</name>
    <message>
        <source>Zadej periodu signálu T</source>
        <translation>Set the signal period T</translation>
    </message>
    <message>
        <source>Zadej vzorkovací periodu T</source>
        <translation>Set the sampling period T</translation>
    </message>
    <message>
        <source>Vzorkovací frekvence f</source>
        <translation>Sampling frequency f</translation>
    </message>
    <message>
        <source>vz</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>orvel::TForm8</name>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nastav hodnotu</source>
        <translation>Set the value of</translation>
    </message>
    <message>
        <source>Nastav hodnotu U</source>
        <translation>Set the value of U</translation>
    </message>
    <message>
        <source>Nastav hodnotu a</source>
        <translation>Set the value of a</translation>
    </message>
</context>
<context>
    <name>orvel::TForm9</name>
    <message>
        <source>Potvrdit</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zadej počet vzorků diskrétního signálu N:</source>
        <translation>Set the number of samples N:</translation>
    </message>
    <message>
        <source>Zadej periodu diskrétního signálu N:</source>
        <translation>Set the period of the discrete signal N:</translation>
    </message>
    <message>
        <source>Zadej hodnoty jednotlivých vzorků:</source>
        <translation>Set the values of the samples:</translation>
    </message>
    <message>
        <source>arg X(m) [°]</source>
        <translation>arg X(m) [°]</translation>
    </message>
    <message>
        <source>arg c(m) [°]</source>
        <translation>arg c(m) [°]</translation>
    </message>
    <message>
        <source>Klíč „N“: hodnoty vzorků se zadávají až pro N od 1.</source>
        <translation>Key “N”: sample values are entered only for N of 1 or more.</translation>
    </message>
</context>
<context>
    <name>orvel::TGraf</name>
    <message>
        <source>Uložit graf jako obrázek…</source>
        <translation>Save chart as picture…</translation>
    </message>
    <message>
        <source>Kopírovat graf</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Uložit data jako CSV…</source>
        <translation>Save data as CSV…</translation>
    </message>
    <message>
        <source> (křivka %1)</source>
        <translation> (curve %1)</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Výsledný pilový průběh</source>
        <translation>Resulting sawtooth wave</translation>
    </message>
    <message>
        <source>Výsledný průběh Abs(sin)</source>
        <translation>Resulting waveform Abs(sin)</translation>
    </message>
    <message>
        <source>Výsledný lichoběžníkový průběh</source>
        <translation>Resulting trapezoidal wave</translation>
    </message>
    <message>
        <source>Výsledný trojúhelníkový průběh</source>
        <translation>Resulting triangular wave</translation>
    </message>
    <message>
        <source>Výsledný obdélníkový průběh</source>
        <translation>Resulting square wave</translation>
    </message>
    <message>
        <source>Výsledný pulsový průběh</source>
        <translation>Resulting pulse train</translation>
    </message>
    <message>
        <source>Pravoúhlý impuls</source>
        <translation>Rectangular pulse</translation>
    </message>
    <message>
        <source>Pravoúhlý impuls – spektrum</source>
        <translation>Rectangular pulse – spectrum</translation>
    </message>
    <message>
        <source>Pravoúhlé spektrum</source>
        <translation>Rectangular spectrum</translation>
    </message>
    <message>
        <source>Signál odpovídající pravoúhlému spektru</source>
        <translation>Signal of the rectangular spectrum</translation>
    </message>
    <message>
        <source>Vysokofrekvenční impuls</source>
        <translation>Radio-frequency pulse</translation>
    </message>
    <message>
        <source>Vysokofrekvenční impuls – spektrum</source>
        <translation>Radio-frequency pulse – spectrum</translation>
    </message>
    <message>
        <source>Gaussův impuls</source>
        <translation>Gaussian pulse</translation>
    </message>
    <message>
        <source>Gaussův impuls – spektrum</source>
        <translation>Gaussian pulse – spectrum</translation>
    </message>
    <message>
        <source>Aktuální signál</source>
        <translation>Current signal</translation>
    </message>
    <message>
        <source>Výsledný signál</source>
        <translation>Resulting signal</translation>
    </message>
    <message>
        <source>Amplitudové frekvenční spektrum</source>
        <translation>Amplitude spectrum</translation>
    </message>
    <message>
        <source>Fázové frekvenční spektrum</source>
        <translation>Phase spectrum</translation>
    </message>
    <message>
        <source>Přechodová charakteristika hydraulického systému</source>
        <translation>Step response of the hydraulic system</translation>
    </message>
    <message>
        <source>Přechodová charakteristika tepelného systému</source>
        <translation>Step response of the thermal system</translation>
    </message>
    <message>
        <source>Přechodová charakteristika mechanického systému</source>
        <translation>Step response of the mechanical system</translation>
    </message>
    <message>
        <source>Impulsní charakteristika mechanického systému</source>
        <translation>Impulse response of the mechanical system</translation>
    </message>
    <message>
        <source>Přechodová charakteristika mechanického systému 2. řádu</source>
        <translation>Step response of the second-order mechanical system</translation>
    </message>
    <message>
        <source>Impulsní charakteristika mechanického systému 2. řádu</source>
        <translation>Impulse response of the second-order mechanical system</translation>
    </message>
    <message>
        <source>Přechodová charakteristika</source>
        <translation>Step response</translation>
    </message>
    <message>
        <source>Zadaný diskrétní signál</source>
        <translation>The discrete signal entered</translation>
    </message>
    <message>
        <source>Diskrétní amplitudové spektrum</source>
        <translation>Discrete amplitude spectrum</translation>
    </message>
    <message>
        <source>Diskrétní fázové spektrum</source>
        <translation>Discrete phase spectrum</translation>
    </message>
    <message>
        <source>Lineárně rostoucí signál</source>
        <translation>Linearly rising signal</translation>
    </message>
    <message>
        <source>Lineárně klesající signál</source>
        <translation>Linearly falling signal</translation>
    </message>
    <message>
        <source>Exponenciálně rostoucí signál</source>
        <translation>Exponentially rising signal</translation>
    </message>
    <message>
        <source>Exponenciálně klesající signál</source>
        <translation>Exponentially falling signal</translation>
    </message>
    <message>
        <source>Výsledný vzorkovaný signál</source>
        <translation>Resulting sampled signal</translation>
    </message>
    <message>
        <source>Sinusový signál</source>
        <translation>Sine signal</translation>
    </message>
    <message>
        <source>Kosinusový signál</source>
        <translation>Cosine signal</translation>
    </message>
    <message>
        <source>Obdélníkový signál</source>
        <translation>Square signal</translation>
    </message>
    <message>
        <source>Pilový signál</source>
        <translation>Sawtooth signal</translation>
    </message>
    <message>
        <source>týdny</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>roky</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Uložit nastavení…</source>
        <translation>Save set-up…</translation>
    </message>
    <message>
        <source>T [°C]</source>
        <translation>T [°C]</translation>
    </message>
    <message>
        <source>y [m]</source>
        <translation>y [m]</translation>
    </message>
    <message>
        <source>Přechodové charakteristiky 2. řádu – vzorové průběhy</source>
        <translation>Second-order step responses – samples</translation>
    </message>
    <message>
        <source>černá</source>
        <translation>black</translation>
    </message>
    <message>
        <source>černé</source>
        <translation>black</translation>
    </message>
    <message>
        <source>bílá</source>
        <translation>white</translation>
    </message>
    <message>
        <source>bílé</source>
        <translation>white</translation>
    </message>
    <message>
        <source>šedá</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>šedé</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>červená</source>
        <translation>red</translation>
    </message>
    <message>
        <source>červené</source>
        <translation>red</translation>
    </message>
    <message>
        <source>oranžová</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>oranžové</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>žlutá</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>žluté</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>zelená</source>
        <translation>green</translation>
    </message>
    <message>
        <source>zelené</source>
        <translation>green</translation>
    </message>
    <message>
        <source>azurová</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>azurové</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>modrá</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>modré</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>fialová</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>fialové</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>největší hodnota %1 při %2, nejmenší %3 při %4</source>
        <translation>maximum %1 at %2, minimum %3 at %4</translation>
    </message>
    <message>
        <source>, perioda %1</source>
        <translation>, period %1</translation>
    </message>
    <message>
        <source>konečná hodnota %1 při %2</source>
        <translation>final value %1 at %2</translation>
    </message>
    <message>
        <source>, ustálení do 5 % při %1</source>
        <translation>, settled within 5 % at %1</translation>
    </message>
    <message>
        <source>počet čar %1</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>, uvedeno %1 nejvyšších</source>
        <translation>, the %1 highest listed</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Graf %1</source>
        <translation>Chart %1</translation>
    </message>
    <message>
        <source>Vodorovná osa %1 %2.</source>
        <translation>Horizontal axis %1 %2.</translation>
    </message>
    <message>
        <source>Svislá osa %1 %2.</source>
        <translation>Vertical axis %1 %2.</translation>
    </message>
    <message>
        <source>%1 svislé čáry vzorků</source>
        <translation>%1 sample stems</translation>
    </message>
    <message>
        <source>%1 křivka</source>
        <translation>%1 curve</translation>
    </message>
    <message>
        <source>%1: zatím bez hodnot.</source>
        <translation>%1: no values yet.</translation>
    </message>
    <message>
        <source>Graf zatím neukazuje žádná data.</source>
        <translation>The chart shows no data yet.</translation>
    </message>
    <message>
        <source>Vodorovná osa %1.</source>
        <translation>Horizontal axis %1.</translation>
    </message>
    <message>
        <source>Svislá osa %1.</source>
        <translation>Vertical axis %1.</translation>
    </message>
    <message>
        <source>%1 spektrální čáry</source>
        <translation>%1 spectral lines</translation>
    </message>
    <message>
        <source>graf</source>
        <translation>chart</translation>
    </message>
    <message>
        <source>jediný nenulový vzorek %1 (%2)</source>
        <translation>one nonzero sample, %1 (%2)</translation>
    </message>
    <message>
        <source>počet nenulových vzorků %1, největší %2 (%3), nejmenší %4 (%5)</source>
        <translation>%1 nonzero samples, the largest %2 (%3), the smallest %4 (%5)</translation>
    </message>
</context>
</TS>

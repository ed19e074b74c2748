-- The shipped database of the program: the tables "Chemicals" and
-- "Environment" and their records. The build turns this script into
-- DataFile/Zqdata.db beside the program when no such file is there yet; an
-- existing file is the user's and is never replaced.
--
-- Records keep the order of these statements (rowid order): the first record
-- of each table is the one the editors show when they open.

-- "Chemicals": one record a chemical, found by its name, the first field.
-- Type is 1 (partitioning from solubility, vapour pressure, log Kow and
-- melting point), 2 (coefficients relative to water) or 3 (coefficients
-- relative to air). A record holds values only in the fields of its own type.
-- Units: MW g/mol; PropertyTemp and MP degrees C; S g/m3; VP Pa; Ksoil_wat,
-- Ksed_wat, Kpart_wat and BCF_Fish L/kg; the other coefficients
-- dimensionless; half-lives h, where 1E+11 stands for no degradation.
CREATE TABLE "Chemicals" (
  "ChemName" TEXT,
  "Type" INTEGER,
  "MW" REAL,
  "PropertyTemp" REAL,
  "S" REAL,
  "VP" REAL,
  "LogKow" REAL,
  "MP" REAL,
  "Kaw" REAL,
  "Ksoil_wat" REAL,
  "Ksed_wat" REAL,
  "Kpart_wat" REAL,
  "BCF_Fish" REAL,
  "Kaer_wat" REAL,
  "Kwat_air" REAL,
  "Ksoil_air" REAL,
  "Ksed_air" REAL,
  "Kpart_air" REAL,
  "KFish_air" REAL,
  "Kaer_air" REAL,
  "HLAir_h" REAL,
  "HLWater_h" REAL,
  "HLSoil_h" REAL,
  "HLSed_h" REAL,
  "HLSusSed_h" REAL,
  "HLFish_h" REAL,
  "HLAer_h" REAL
);

-- Type 1: organic chemicals at 25 degrees C. Molar mass, solubility, vapour
-- pressure, log Kow and melting point are rounded from
--   D. Mackay, W.Y. Shiu, K.-C. Ma, S.C. Lee: Handbook of Physical-Chemical
--   Properties and Environmental Fate for Organic Chemicals, 2nd edition,
--   CRC Press, 2006,
-- and the half-lives in air, water, soil and sediment are the centres of the
-- half-life classes suggested there. The other three media have no tabulated
-- class: suspended particles take the sediment value, aerosol the air value,
-- and fish none (1E+11, no metabolism assumed).
INSERT INTO "Chemicals" ("ChemName", "Type", "MW", "PropertyTemp", "S", "VP", "LogKow", "MP",
    "HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLSusSed_h", "HLFish_h", "HLAer_h") VALUES
  ('Benzene',           1,  78.11, 25, 1780,   12700,   2.13, 5.53,   170,   550,   1700,  5500,  5500,  1E+11, 170),
  ('Toluene',           1,  92.14, 25, 515,    3800,    2.69, -95,    55,    550,   1700,  5500,  5500,  1E+11, 55),
  ('Trichloroethylene', 1, 131.39, 25, 1100,   9900,    2.53, -84.7,  170,   1700,  5500,  17000, 17000, 1E+11, 170),
  ('Naphthalene',       1, 128.17, 25, 31,     10.4,    3.37, 80.2,   17,    170,   1700,  5500,  5500,  1E+11, 17),
  ('Pyrene',            1, 202.25, 25, 0.132,  6.0E-04, 5.18, 156,    170,   1700,  17000, 55000, 55000, 1E+11, 170),
  ('Hexachlorobenzene', 1, 284.78, 25, 0.005,  0.0023,  5.5,  230,    17000, 55000, 55000, 55000, 55000, 1E+11, 17000),
  ('p,p''-DDT',         1, 354.49, 25, 0.0055, 2.0E-05, 6.19, 109,    170,   5500,  17000, 55000, 55000, 1E+11, 170);

-- Type 2: metals, which do not volatilise (Kaw 0) and do not degrade (every
-- half-life 1E+11). Solid-water coefficients are the rounded medians of
--   US EPA: Partition Coefficients for Metals in Surface Water, Soil, and
--   Waste, EPA/600/R-05/074, 2005;
-- the aerosol-water ratio takes aerosol to bind the metal as suspended
-- particles do (Kpart_wat times a particle density of 2 kg/L).
INSERT INTO "Chemicals" ("ChemName", "Type", "MW", "PropertyTemp",
    "Kaw", "Ksoil_wat", "Ksed_wat", "Kpart_wat", "BCF_Fish", "Kaer_wat",
    "HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLSusSed_h", "HLFish_h", "HLAer_h") VALUES
  ('Lead',    2, 207.2,  25, 0, 5000, 1.3E+05, 4.0E+05, 45, 8.0E+05, 1E+11, 1E+11, 1E+11, 1E+11, 1E+11, 1E+11, 1E+11),
  ('Cadmium', 2, 112.41, 25, 0, 800,  4000,    5.0E+04, 60, 1.0E+05, 1E+11, 1E+11, 1E+11, 1E+11, 1E+11, 1E+11, 1E+11);

-- Type 3: a chemical described relative to air. Octamethylcyclotetrasiloxane
-- is volatile and barely soluble; its coefficients are derived from log Kaw
-- 2.69, log Koc 4.2, a fish BCF of 12400 L/kg and a liquid vapour pressure of
-- 132 Pa, with the organic carbon fractions and solid densities of the
-- shipped "Default 1" environment, and its half-lives are rounded from
--   Environment Canada, Health Canada: Screening Assessment for the
--   Challenge, Octamethylcyclotetrasiloxane (D4), 2008.
INSERT INTO "Chemicals" ("ChemName", "Type", "MW", "PropertyTemp",
    "Kwat_air", "Ksoil_air", "Ksed_air", "Kpart_air", "KFish_air", "Kaer_air",
    "HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLSusSed_h", "HLFish_h", "HLAer_h") VALUES
  ('Octamethylcyclotetrasiloxane (D4)', 3, 296.62, 25, 2.0E-03, 1.6, 3.1, 9.7, 25, 4.5E+04,
    250, 94, 500, 5.0E+04, 5.0E+04, 1E+11, 250);

-- "Environment": one record an environment, found by its name, the first
-- field. Every field is text: the values are stored as the environment
-- editor's confirmation writes them (three significant digits), and come back
-- exactly so. The six names below are reserved: the editor never changes or
-- deletes their records. The first record spells out what each line holds.
CREATE TABLE "Environment" (
  "EnvName" TEXT,
  "Area_Air" TEXT,
  "Area_Wat" TEXT,
  "Depth_Air" TEXT,
  "Depth_Wat" TEXT,
  "Depth_Soil" TEXT,
  "Depth_Sed" TEXT,
  "VolFract_A_aer" TEXT,
  "VolFract_W_susSed" TEXT,
  "VolFract_W_fish" TEXT,
  "VolFract_Soi_air" TEXT,
  "VolFract_Soi_wat" TEXT,
  "VolFract_Soi_solid" TEXT,
  "VolFract_Sed_wat" TEXT,
  "VolFract_Sed_solid" TEXT,
  "Density_A_aer" TEXT,
  "Density_W_susSed" TEXT,
  "Density_W_Fish" TEXT,
  "Density_Soi_solid" TEXT,
  "Density_Sed_solid" TEXT,
  "OrgCarb_Soil" TEXT,
  "OrgCarb_Sed" TEXT,
  "OrgCarb_SusSed" TEXT,
  "AdvResTime_Air" TEXT,
  "AdvResTime_Wat" TEXT,
  "AdvResTime_Sed" TEXT,
  "Lipid" TEXT,
  "TransVel_1" TEXT,
  "TransVel_2" TEXT,
  "TransVel_3" TEXT,
  "TransVel_4" TEXT,
  "TransVel_5" TEXT,
  "TransVel_6" TEXT,
  "TransVel_7" TEXT,
  "TransVel_8" TEXT,
  "TransVel_9" TEXT,
  "TransVel_10" TEXT,
  "TransVel_11" TEXT,
  "TransVel_12" TEXT,
  "Scavenging" TEXT
);

INSERT INTO "Environment" VALUES (
  'Default 1',
  '1.00E+11', '1.00E+10', '1000', '20.0', '0.100', '0.0500',  -- areas (m2) of air and water; depths (m) of air, water, soil, sediment
  '2.00E-11', '5.00E-06', '1.00E-06', '0.200', '0.300', '0.500', '0.800', '0.200',  -- volume fractions: aerosol; particles, fish in water; air, water, solids in soil; water, solids in sediment
  '2000', '1500', '1000', '2400', '2400',  -- densities (kg/m3): aerosol, suspended particles, fish, soil solids, sediment solids
  '0.0200', '0.0400', '0.200',  -- organic carbon (g/g): soil, sediment, suspended particles
  '100', '1000', '50000',  -- residence times (h): air, water, sediment burial
  '0.0500',  -- fish lipid (g/g)
  '5.00', '0.0500', '1.00E-04', '10.8', '0.0200', '1.00E-05',  -- transport velocities 1 to 6 (m/h)
  '5.00', '1.00E-04', '5.00E-07', '2.00E-07', '5.00E-05', '1.00E-08',  -- transport velocities 7 to 12 (m/h)
  '2.00E+05');  -- scavenging ratio

INSERT INTO "Environment" VALUES (
  'Default 2',
  '1.00E+11', '0', '1000', '0', '0.100', '0',
  '2.00E-11', '5.00E-06', '1.00E-06', '0.200', '0.300', '0.500', '0.800', '0.200',
  '2000', '1500', '1000', '2400', '2400',
  '0.0200', '0.0400', '0.200',
  '100', '1000', '50000',
  '0.0500',
  '5.00', '0.0500', '1.00E-04', '10.8', '0.0200', '1.00E-05',
  '5.00', '1.00E-04', '5.00E-07', '2.00E-07', '5.00E-05', '1.00E-08',
  '2.00E+05');

INSERT INTO "Environment" VALUES (
  'Default 3',
  '1.00E+09', '1.00E+08', '500', '5.00', '0.100', '0.0500',
  '2.00E-11', '5.00E-06', '1.00E-06', '0.200', '0.300', '0.500', '0.800', '0.200',
  '2000', '1500', '1000', '2400', '2400',
  '0.0200', '0.0400', '0.200',
  '10.0', '500', '50000',
  '0.0500',
  '5.00', '0.0500', '1.00E-04', '10.8', '0.0200', '1.00E-05',
  '5.00', '1.00E-04', '5.00E-07', '2.00E-07', '5.00E-05', '1.00E-08',
  '2.00E+05');

INSERT INTO "Environment" VALUES (
  'Vrelle Environment',
  '2.00E+11', '1.00E+10', '1000', '10.0', '0.200', '0.0300',
  '2.00E-11', '1.00E-05', '1.00E-06', '0.200', '0.300', '0.500', '0.700', '0.300',
  '2000', '2400', '1000', '2400', '2400',
  '0.0300', '0.0400', '0.100',
  '50.0', '2000', '50000',
  '0.0500',
  '5.00', '0.0500', '1.10E-04', '10.8', '0.0200', '1.00E-05',
  '5.00', '1.00E-04', '5.00E-07', '2.00E-07', '5.00E-05', '1.00E-08',
  '2.00E+05');

INSERT INTO "Environment" VALUES (
  'KVZ - standard environment',
  '1.00E+11', '1.00E+10', '1000', '20.0', '0.100', '0.0100',
  '2.00E-11', '5.00E-06', '1.00E-06', '0.200', '0.300', '0.500', '0.800', '0.200',
  '2400', '2400', '1000', '2400', '2400',
  '0.0200', '0.0400', '0.200',
  '100', '1000', '50000',
  '0.0500',
  '5.00', '0.0500', '9.70E-05', '10.8', '0.0200', '1.00E-05',
  '5.00', '1.00E-04', '4.60E-08', '1.10E-08', '3.90E-05', '2.30E-08',
  '2.00E+05');

INSERT INTO "Environment" VALUES (
  'Tarnmoor Lake Region',
  '1.00E+11', '2.00E+10', '1000', '10.0', '0.100', '0.0500',
  '2.00E-11', '1.00E-05', '1.00E-06', '0.200', '0.300', '0.500', '0.800', '0.200',
  '2000', '2400', '1000', '2400', '2400',
  '0.0200', '0.0500', '0.200',
  '100', '8760', '50000',
  '0.0500',
  '5.00', '0.0500', '9.70E-05', '10.8', '0.0200', '1.00E-05',
  '5.00', '1.00E-04', '5.00E-07', '2.00E-07', '5.00E-05', '1.00E-08',
  '2.00E+05');

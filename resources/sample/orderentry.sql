-- Sample order-entry database (SQLite): customers, employees, products, orders and their items.
-- The demo application creates it from this script on first run; the end-to-end tests use it too.
-- Rows are generated, so the script stays small and every run gives the same data.
-- Every statement ends with a semicolon at the end of a line (readers split the script there).
PRAGMA foreign_keys = ON;

CREATE TABLE Customers (
  ID integer PRIMARY KEY,
  Name varchar(60) NOT NULL,
  City varchar(40),
  Country varchar(40)
);

CREATE TABLE Employees (
  ID integer PRIMARY KEY,
  FirstName varchar(30) NOT NULL,
  LastName varchar(30) NOT NULL,
  Title varchar(40),
  ReportsTo integer REFERENCES Employees (ID)
);

CREATE TABLE Products (
  ID integer PRIMARY KEY,
  Name varchar(60) NOT NULL,
  Category varchar(30),
  UnitPrice numeric(10, 2) NOT NULL
);

CREATE TABLE Orders (
  ID integer PRIMARY KEY,
  CustomerID integer NOT NULL REFERENCES Customers (ID),
  EmployeeID integer REFERENCES Employees (ID),
  OrderDate date NOT NULL,
  Amount numeric(10, 2)
);

CREATE TABLE OrderItems (
  ID integer PRIMARY KEY,
  OrderID integer NOT NULL REFERENCES Orders (ID),
  ProductID integer NOT NULL REFERENCES Products (ID),
  Quantity integer NOT NULL,
  UnitPrice numeric(10, 2) NOT NULL
);

CREATE INDEX OrdersByCustomer ON Orders (CustomerID);
CREATE INDEX ItemsByOrder ON OrderItems (OrderID);

CREATE VIEW CustomerTotals AS
  SELECT Customers.ID, Customers.Name, count(Orders.ID) AS OrderCount, sum(Orders.Amount) AS Total
  FROM Customers LEFT JOIN Orders ON Orders.CustomerID = Customers.ID
  GROUP BY Customers.ID, Customers.Name;

-- Word lists the generated rows pick from.
CREATE TEMP TABLE FirstNames (K integer PRIMARY KEY, V text);
INSERT INTO FirstNames VALUES (0, 'Anna'), (1, 'Bruno'), (2, 'Clara'), (3, 'David'), (4, 'Elena'),
  (5, 'Felix'), (6, 'Greta'), (7, 'Hugo'), (8, 'Ines'), (9, 'Jonas'), (10, 'Karin'), (11, 'Lars'),
  (12, 'Mara'), (13, 'Nils'), (14, 'Olga'), (15, 'Paul'), (16, 'Rosa'), (17, 'Sven'), (18, 'Tina'),
  (19, 'Viktor');
CREATE TEMP TABLE LastNames (K integer PRIMARY KEY, V text);
INSERT INTO LastNames VALUES (0, 'Albers'), (1, 'Berg'), (2, 'Costa'), (3, 'Dahl'), (4, 'Engel'),
  (5, 'Ferreira'), (6, 'Gruber'), (7, 'Holm'), (8, 'Ivanova'), (9, 'Jensen'), (10, 'Kowalski'),
  (11, 'Lindqvist'), (12, 'Moreau'), (13, 'Novak'), (14, 'Olsen'), (15, 'Petrov'), (16, 'Quint'),
  (17, 'Rossi'), (18, 'Schmidt'), (19, 'Varga');
CREATE TEMP TABLE Cities (K integer PRIMARY KEY, City text, Country text);
INSERT INTO Cities VALUES (0, 'Lisbon', 'Portugal'), (1, 'Porto', 'Portugal'), (2, 'Madrid', 'Spain'),
  (3, 'Seville', 'Spain'), (4, 'Lyon', 'France'), (5, 'Paris', 'France'), (6, 'Hamburg', 'Germany'),
  (7, 'Munich', 'Germany'), (8, 'Vienna', 'Austria'), (9, 'Prague', 'Czechia'), (10, 'Krakow', 'Poland'),
  (11, 'Oslo', 'Norway'), (12, 'Aarhus', 'Denmark'), (13, 'Turin', 'Italy'), (14, 'Ghent', 'Belgium');
CREATE TEMP TABLE Adjectives (K integer PRIMARY KEY, V text);
INSERT INTO Adjectives VALUES (0, 'Classic'), (1, 'Compact'), (2, 'Deluxe'), (3, 'Heavy'), (4, 'Light'),
  (5, 'Organic'), (6, 'Smart'), (7, 'Spare'), (8, 'Travel'), (9, 'Vintage');
CREATE TEMP TABLE Nouns (K integer PRIMARY KEY, V text, Category text);
INSERT INTO Nouns VALUES (0, 'Kettle', 'Kitchen'), (1, 'Lamp', 'Home'), (2, 'Backpack', 'Outdoor'),
  (3, 'Coffee', 'Food'), (4, 'Notebook', 'Office');

INSERT INTO Employees (ID, FirstName, LastName, Title, ReportsTo) VALUES
  (1, 'Marta', 'Sousa', 'Sales Director', NULL),
  (2, 'Tomas', 'Berg', 'Sales Manager', 1),
  (3, 'Lena', 'Vogel', 'Sales Manager', 1),
  (4, 'Ivo', 'Marin', 'Sales Representative', 2),
  (5, 'Sara', 'Lind', 'Sales Representative', 2),
  (6, 'Omar', 'Haddad', 'Sales Representative', 2),
  (7, 'Julia', 'Keller', 'Sales Representative', 3),
  (8, 'Piet', 'Janssen', 'Sales Representative', 3),
  (9, 'Noor', 'Visser', 'Sales Representative', 3),
  (10, 'Emil', 'Nyberg', 'Inside Sales', 1);

WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200)
INSERT INTO Customers (ID, Name, City, Country)
SELECT I, F.V || ' ' || L.V, C.City, C.Country
FROM N
  JOIN FirstNames F ON F.K = I % 20
  JOIN LastNames L ON L.K = (I * 7 + I / 20) % 20
  JOIN Cities C ON C.K = (I * 11) % 15;

INSERT INTO Products (ID, Name, Category, UnitPrice)
SELECT 1 + A.K * 5 + W.K, A.V || ' ' || W.V, W.Category, round(2.5 + ((A.K * 37 + W.K * 53) % 97) * 1.25, 2)
FROM Adjectives A CROSS JOIN Nouns W;

WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000)
INSERT INTO Orders (ID, CustomerID, EmployeeID, OrderDate)
SELECT I, 1 + (I * 37 + I / 13) % 200, 2 + I % 9, date('2024-01-01', '+' || ((I * 3) % 730) || ' days')
FROM N;

WITH RECURSIVE K(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM K WHERE J < 4)
INSERT INTO OrderItems (OrderID, ProductID, Quantity, UnitPrice)
SELECT O.ID, P.ID, 1 + (O.ID + K.J * 5) % 12, P.UnitPrice
FROM Orders O
  CROSS JOIN K
  JOIN Products P ON P.ID = 1 + (O.ID * 7 + K.J * 11) % 50
WHERE K.J <= 1 + (O.ID * 13) % 4
ORDER BY O.ID, K.J;

UPDATE Orders SET Amount = (SELECT round(sum(Quantity * UnitPrice), 2) FROM OrderItems WHERE OrderItems.OrderID = Orders.ID);

DROP TABLE FirstNames;
DROP TABLE LastNames;
DROP TABLE Cities;
DROP TABLE Adjectives;
DROP TABLE Nouns;

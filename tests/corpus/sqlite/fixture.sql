-- Schema and data of the SQLite engine test: one statement a line.
create table customers (id integer primary key, name text not null, city text, score real);
create table orders (id integer primary key, customer_id integer references customers (id), amount real, placed text, status text);
create table items (order_id integer not null references orders (id), line_no integer not null, product text, qty integer, price real, primary key (order_id, line_no));
create table shipments (id integer primary key, o_order integer, o_line integer, carrier text, foreign key (o_line, o_order) references items (line_no, order_id));
create table tags (tag text);
create table "odd name" ("my col" integer, [select] text, `x]y` text, date text);
create view big_orders as select id, customer_id, amount from orders where amount > 100;
insert into customers values (1, 'Alice', 'Paris', 4.5), (2, 'Bob', 'Berlin', 3.0), (3, 'Carol', null, null), (4, 'dave', 'paris', 2.5), (5, 'Eve''s', 'Rome', 5.0);
insert into orders values (10, 1, 250.0, '2020-01-05', 'open'), (11, 1, 80.5, '2020-02-11', 'closed'), (12, 2, 120.0, '2021-03-01', 'open'), (13, 3, null, '2021-07-19', null), (14, 5, 99.99, '2022-12-31', 'closed'), (15, null, 10.0, null, 'open');
insert into items values (10, 1, 'pen', 3, 1.5), (10, 2, 'ink', 1, 7.25), (11, 1, 'pad', 10, 0.99), (12, 1, 'pen', 2, 1.5), (12, 2, 'lamp', 1, 45.0), (14, 1, 'ink', 4, 7.25);
insert into shipments values (100, 10, 1, 'post'), (101, 10, 2, 'courier'), (102, 12, 2, null);
insert into tags values ('pen'), ('ink'), (null);
insert into "odd name" values (1, 'a', 'x', '2020-01-01'), (2, null, 'y', null);
create table flags (id integer primary key, b integer, name text, c integer);
insert into flags values (1, 2, 'Ann', 1), (2, 0, 'ann', 1), (3, 1, 'Bob', 2), (4, null, 'BOB', null), (5, -1, 'cy', 3);
